// Runs the whole game on the virtual host from a script of timed inputs
// and prints what happened, so a played game can be checked again.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "main/program_reset.h"
#include "main/startup.h"
#include "replay/schedule.h"
#include "replay/script.h"
#include "replay/trace.h"
#include "runtime/core/runtime.h"
#include "runtime/png/png_file.h"
#include "runtime/virtual/virtual_host.h"

namespace {

constexpr const char* kUsage = "usage: tank-battle-replay [--dir DIR] SCRIPT\n";

// Where "save.ini" lives: the folder asked for, or a fresh empty one that
// goes away with the run.
class ProgramFolder {
 public:
  explicit ProgramFolder(std::optional<std::filesystem::path> given) {
    if (given) {
      path_ = std::move(*given);
      return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "tank-battle-replay-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path_ = pattern;
    owned_ = true;
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;
  ~ProgramFolder() {
    std::error_code ignored;
    if (owned_) std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool owned_ = false;
};

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::filesystem::path> dir;
  std::optional<std::string> script_path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dir" && i + 1 < argc && !dir) {
      dir = argv[++i];
    } else if (!arg.starts_with("--") && !script_path) {
      script_path = arg;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (!script_path) {
    std::cerr << kUsage;
    return 2;
  }

  const std::optional<std::string> text = ReadFile(*script_path);
  if (!text) {
    std::cerr << *script_path << ": cannot read the script\n";
    return 2;
  }
  replay::Script script;
  try {
    script = replay::ParseScript(*text);
  } catch (const replay::ScriptError& error) {
    std::cerr << *script_path << ':' << error.line() << ": " << error.what() << '\n';
    return 2;
  }

  try {
    const ProgramFolder folder(dir);
    rt::VirtualHost host{rt::ReadPngSize};  // it never draws
    host.SetSeed(script.seed);
    host.SetProgramFolder(folder.Path());
    replay::Trace trace(std::cout, host);
    replay::Schedule(script, host, trace);
    ResetProgram();
    const int status = rt::RunProgram(host, API定義::Main, &trace);
    ResetProgram();
    return status;
  } catch (const std::system_error& error) {
    std::cerr << "tank-battle-replay: " << error.what() << '\n';
    return 1;
  }
}
