// Runs the whole game on the virtual host from a script of timed inputs
// and prints what happened, so a played game can be checked again.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "main/program_reset.h"
#include "main/startup.h"
#include "replay/run_folder.h"
#include "replay/schedule.h"
#include "replay/script_file.h"
#include "replay/trace.h"
#include "runtime/core/runtime.h"
#include "runtime/png/png_file.h"
#include "runtime/virtual/virtual_host.h"

namespace {

constexpr const char* kUsage = "usage: tank-battle-replay [--dir DIR] SCRIPT\n";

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

  const std::optional<replay::Script> script = replay::LoadScript(*script_path, std::cerr);
  if (!script) return 2;

  try {
    const replay::RunFolder folder(dir, *script);
    rt::VirtualHost host{rt::ReadPngSize};  // it never draws
    host.SetSeed(script->seed);
    host.SetProgramFolder(folder.Path());
    replay::Trace trace(std::cout, [&host] { return host.StopReached(); });
    replay::Schedule(*script, host, &trace);
    ResetProgram();
    const int status = rt::RunProgram(host, API定義::Main, &trace);
    ResetProgram();
    return status;
  } catch (const std::system_error& error) {
    std::cerr << "tank-battle-replay: " << error.what() << '\n';
    return 1;
  }
}
