#include "replay/script_file.h"

#include <fstream>
#include <sstream>

namespace replay {

std::optional<Script> LoadScript(const std::string& path, std::ostream& errors) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  if (!file || file.bad()) {
    errors << path << ": cannot read the script\n";
    return std::nullopt;
  }
  try {
    return ParseScript(text.str());
  } catch (const ScriptError& error) {
    errors << path << ':' << error.line() << ": " << error.what() << '\n';
    return std::nullopt;
  }
}

}  // namespace replay
