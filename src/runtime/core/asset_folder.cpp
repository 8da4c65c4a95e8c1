#include "runtime/core/asset_folder.h"

#include <algorithm>
#include <system_error>

#include "runtime/core/fatal_error.h"

namespace rt {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : exe.parent_path();
}

namespace {

bool InsideBuildTree(const std::filesystem::path& folder) {
  const std::filesystem::path build_tree = TANK_BUILD_TREE;
  const auto [tree_end, folder_end] = std::mismatch(build_tree.begin(), build_tree.end(), folder.begin(), folder.end());
  return tree_end == build_tree.end();
}

}  // namespace

std::vector<std::filesystem::path> AssetFolderCandidates() {
  const auto exe = ExecutableFolder();
  std::vector<std::filesystem::path> candidates{(exe / TANK_BIN_TO_DATA).lexically_normal(), exe / "assets"};
  // A program still in its build tree uses the pictures of the sources it was built from.
  if (InsideBuildTree(exe)) candidates.emplace_back(TANK_SOURCE_ASSETS);
  return candidates;
}

const std::filesystem::path& AssetFolder() {
  static const std::filesystem::path folder = [] {
    std::string looked;
    for (const auto& candidate : AssetFolderCandidates()) {
      std::error_code error;
      if (std::filesystem::exists(candidate / "mainfrm_background.png", error)) return candidate;
      looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    throw FatalError("cannot find the game's pictures (looked in " + looked +
                     "); reinstall tank-battle or run it from its build folder");
  }();
  return folder;
}

}  // namespace rt
