#include "soak/soak_run.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "main/program_reset.h"
#include "main/startup.h"
#include "runtime/core/runtime.h"
#include "runtime/png/png_file.h"
#include "runtime/virtual/virtual_host.h"
#include "soak/invariant_checker.h"
#include "soak/random_player.h"

namespace {

// Different streams for the game's generator and the player's, per program.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

std::string VirtualTime(std::int64_t ms) {
  char text[48];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%03lld", static_cast<long long>(ms / 3600000),
                static_cast<long long>(ms / 60000 % 60), static_cast<long long>(ms / 1000 % 60),
                static_cast<long long>(ms % 1000));
  return text;
}

class ProgramFolder {
 public:
  ProgramFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tank-soak-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path_ = pattern;
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;
  ~ProgramFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Checks after every pump and plays; a broken rule ends the program there.
class SoakObserver final : public rt::Observer {
 public:
  SoakObserver(rt::VirtualHost& host, std::uint64_t seed, SoakStats& stats)
      : host_(host), stats_(stats), checker_(stats), player_(host, seed) {
    player_.Start();
  }

  const std::optional<std::string>& Broken() const { return broken_; }

  void AfterDoEvents() override {
    Guard([&] { checker_.Check(host_.Now()); });
  }
  void InputBoxOpened(const std::string&, const std::string&) override {
    ++stats_.names_typed;
    player_.AnswerNamePrompt();
  }
  void FileSaved(const std::string&, bool ok) override {
    Guard([&] { checker_.RankingSaved(ok); });
  }

 private:
  template <class Body>
  void Guard(Body body) {
    try {
      body();
    } catch (const InvariantBroken& broken) {
      broken_ = broken.what();
      rt::End();
    }
  }

  rt::VirtualHost& host_;
  SoakStats& stats_;
  InvariantChecker checker_;
  RandomPlayer player_;
  std::optional<std::string> broken_;
};

}  // namespace

std::optional<std::string> SoakSeed(std::uint64_t seed, double hours, SoakStats& stats) {
  const ProgramFolder folder;
  const auto total = static_cast<std::int64_t>(hours * 3600000);
  std::int64_t played = 0;
  for (std::uint64_t program = 1; played < total; ++program) {
    ResetProgram();
    rt::VirtualHost host{rt::ReadPngSize};  // it never draws
    const std::uint64_t stream = Mix(seed) + 2 * program;
    host.SetSeed(Mix(stream));
    host.SetProgramFolder(folder.Path());
    host.StopAt(total - played);
    SoakObserver observer(host, Mix(stream + 1), stats);
    const int status = rt::RunProgram(host, API定義::Main, &observer);
    ResetProgram();
    ++stats.programs;
    stats.virtual_ms += host.Now();
    played += host.Now();
    const std::string where = "program " + std::to_string(program) + " at " + VirtualTime(host.Now()) +
                              " (seed time " + VirtualTime(played) + ")";
    if (observer.Broken()) return where + ": " + *observer.Broken();
    if (status != 0) return where + ": the program stopped with an error";
  }
  return std::nullopt;
}
