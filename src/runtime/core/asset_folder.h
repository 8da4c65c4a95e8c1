#pragma once

#include <filesystem>
#include <vector>

namespace rt {

// The folder of the running program's executable.
std::filesystem::path ExecutableFolder();
// Where the pictures may be, in the order they are looked for: installed
// beside the program's share folder, then the source tree it was built from.
std::vector<std::filesystem::path> AssetFolderCandidates();
// The first candidate that holds the pictures; throws FatalError naming all.
const std::filesystem::path& AssetFolder();

}  // namespace rt
