#include "replay/run_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace replay {

RunFolder::RunFolder(std::optional<std::filesystem::path> given, const Script& script) {
  if (given) {
    path_ = std::move(*given);
  } else {
    std::string pattern = (std::filesystem::temp_directory_path() / "tank-battle-replay-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path_ = pattern;
    owned_ = true;
  }
  if (!script.ranking_file) return;
  const auto file = path_ / "save.ini";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << *script.ranking_file;
  if (!out.flush()) throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
}

RunFolder::~RunFolder() {
  std::error_code ignored;
  if (owned_) std::filesystem::remove_all(path_, ignored);
}

}  // namespace replay
