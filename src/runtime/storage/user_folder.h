#pragma once

#include <filesystem>

namespace rt {

// $XDG_DATA_HOME/tank-battle, or ~/.local/share/tank-battle; not created here.
std::filesystem::path UserDataFolderPath();

}  // namespace rt
