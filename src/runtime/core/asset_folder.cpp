#include "runtime/core/asset_folder.h"

#include <system_error>

#include "runtime/core/fatal_error.h"

namespace rt {

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : exe.parent_path();
}

std::vector<std::filesystem::path> AssetFolderCandidates() {
  const auto exe = ExecutableFolder();
  // A build tree is laid out as an install, so the first one finds its pictures too.
  return {(exe / TANK_BIN_TO_DATA).lexically_normal(), exe / "assets"};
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
