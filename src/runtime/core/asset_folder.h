#pragma once

#include <filesystem>
#include <vector>

namespace rt {

// The folder of the running program's executable.
std::filesystem::path ExecutableFolder();
// Where the pictures may be, in the order they are looked for: the share
// folder beside the program's own (installed, or in its build tree), then an
// "assets" folder next to the program.
std::vector<std::filesystem::path> AssetFolderCandidates();
// The first candidate that holds the pictures; throws FatalError naming all.
const std::filesystem::path& AssetFolder();

}  // namespace rt
