#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "main/startup.h"
#include "ranking/ranking_file.h"
#include "runtime/core/asset_folder.h"
#include "runtime/core/logical_clock.h"
#include "runtime/core/runtime.h"
#include "runtime/sdl/sdl_host.h"
#include "runtime/storage/user_folder.h"

namespace {

void PrintHelp() {
  const auto ranking = 設定ファイル::RankingFilePath(rt::ExecutableFolder(), rt::UserDataFolderPath());
  std::cout << "Usage: tank-battle [--help | --version]\n"
               "\n"
               "Tank Battle: drive a tank on a 15 x 15 board of grass and clear it of the red\n"
               "and green enemy tanks that drop in; each stage brings more of them. Three hits\n"
               "and the game is over.\n"
               "\n"
               "Controls:\n"
               "  arrow keys  move the cursor in the title menu; step or turn the tank\n"
               "  space       choose in the title menu; fire (up to three shells in flight)\n"
               "  mouse       drag a window by its blue caption strip; close it with the red x\n"
               "A game controller's d-pad or left stick are the arrow keys, its A button\n"
               "is the space bar.\n"
               "\n"
               "The top ten are kept in "
            << ranking.string()
            << "\n"
               "\n"
               "Options:\n"
               "  --help      print this help and exit\n"
               "  --version   print the version and exit\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && arguments[0] == "--help") {
    PrintHelp();
    return std::cout.flush() ? 0 : 1;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    std::cout << "tank-battle " TANK_VERSION "\n";
    return std::cout.flush() ? 0 : 1;
  }
  if (!arguments.empty()) {
    // After a known option, what follows it is the unexpected one.
    const bool known = arguments[0] == "--help" || arguments[0] == "--version";
    const auto unexpected = known ? arguments[1] : arguments[0];
    std::cerr << "tank-battle: unexpected argument \"" << unexpected << "\"; it takes only --help or --version\n";
    return 2;
  }
  try {
    const auto host = rt::CreateSdlHost();
    rt::LogicalClock clock(*host, *host);
    return rt::RunProgram(clock.Over(host->Parts()), API定義::Main);
  } catch (const std::exception& error) {
    std::cerr << "tank-battle: " << error.what() << '\n';
    return 1;
  }
}
