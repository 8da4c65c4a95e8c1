#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "main/options.h"
#include "main/playback.h"
#include "main/startup.h"
#include "ranking/ranking_file.h"
#include "replay/recorder.h"
#include "replay/script_file.h"
#include "replay/trace.h"
#include "runtime/core/asset_folder.h"
#include "runtime/core/logical_clock.h"
#include "runtime/core/runtime.h"
#include "runtime/sdl/sdl_host.h"
#include "runtime/storage/user_folder.h"

namespace {

void PrintHelp() {
  const auto ranking = 設定ファイル::RankingFilePath(rt::ExecutableFolder(), rt::UserDataFolderPath());
  std::cout << "Usage: tank-battle [--record FILE] [--trace FILE] [--play FILE]\n"
               "       tank-battle --help | --version\n"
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
               "  --record FILE  play as usual and write the game to FILE as it goes, to be\n"
               "                 watched again with --play or checked with tank-battle-replay\n"
               "  --trace FILE   write to FILE what happens (score, lives, stage, enemies\n"
               "                 destroyed, windows, the name box), a line each, as\n"
               "                 tank-battle-replay prints it for the same game\n"
               "  --play FILE    watch a recorded game at its own speed; the keys do\n"
               "                 nothing, closing a window ends it; it keeps the ranking\n"
               "                 in a scratch copy and never changes yours\n"
               "  --help         print this help and exit\n"
               "  --version      print the version and exit\n";
}

// The game on the desktop, as the options ask: played on the real input,
// or played back from a recording, and recorded or traced as it goes.
int Run(const Options& options) {
  std::optional<replay::Script> recording;
  if (options.play && !(recording = replay::LoadScript(*options.play, std::cerr))) return 2;
  std::ofstream trace_file;
  if (options.trace) {
    trace_file.open(*options.trace, std::ios::binary | std::ios::trunc);
    if (!trace_file) throw std::system_error(errno, std::generic_category(), "cannot make the trace " + *options.trace);
    trace_file << std::unitbuf;  // each line as it happens
  }
  std::optional<replay::Recorder> recorder;
  if (options.record) recorder.emplace(*options.record);

  const auto sdl = rt::CreateSdlHost();
  std::optional<Playback> playback;
  std::optional<rt::LogicalClock> clock;
  std::optional<replay::Trace> trace;
  if (options.trace) trace.emplace(trace_file, [&playback] { return playback && playback->StopReached(); });
  const rt::Host played = recording ? playback.emplace(*recording, sdl->Parts(), trace ? &*trace : nullptr).Parts()
                                    : clock.emplace(*sdl, *sdl).Over(sdl->Parts());
  const rt::Host host = recorder ? recorder->Over(played) : played;
  const int status = rt::RunProgram(host, API定義::Main, trace ? &*trace : nullptr);
  if (recorder) recorder->Ended(host.events.Now());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto parsed = ParseOptions(arguments);
  if (const auto* wrong = std::get_if<std::string>(&parsed)) {
    std::cerr << "tank-battle: " << *wrong << '\n';
    return 2;
  }
  const Options& options = std::get<Options>(parsed);
  if (options.info == Options::Info::Help) {
    PrintHelp();
    return std::cout.flush() ? 0 : 1;
  }
  if (options.info == Options::Info::Version) {
    std::cout << "tank-battle " TANK_VERSION "\n";
    return std::cout.flush() ? 0 : 1;
  }
  try {
    return Run(options);
  } catch (const std::exception& error) {
    std::cerr << "tank-battle: " << error.what() << '\n';
    return 1;
  }
}
