#include "runtime/storage/user_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace rt {
namespace {

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  return ".";
}

}  // namespace

std::filesystem::path UserDataFolderPath() {
  // XDG ignores a relative XDG_DATA_HOME.
  const char* data_home = std::getenv("XDG_DATA_HOME");
  std::filesystem::path base = data_home && *data_home == '/' ? std::filesystem::path(data_home)
                                                              : HomeFolder() / ".local" / "share";
  return base / "tank-battle";
}

}  // namespace rt
