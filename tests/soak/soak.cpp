// Plays the whole game at random for hours of virtual time per seed and
// checks its rules after every pump. Usage: tank_soak --seeds A-B --hours H
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

#include "soak/soak_run.h"
#include "soak/soak_stats.h"

namespace {

constexpr const char* kUsage = "usage: tank_soak --seeds A-B --hours H\n";

struct Options {
  std::uint64_t first = 0, last = 0;
  double hours = 0;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  bool seeds = false, hours = false;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    unsigned long long first = 0, last = 0;
    char extra = 0;
    if (name == "--seeds" && std::sscanf(value.c_str(), "%llu-%llu%c", &first, &last, &extra) == 2 && first <= last) {
      options.first = first;
      options.last = last;
      seeds = true;
    } else if (name == "--hours" && std::sscanf(value.c_str(), "%lf%c", &options.hours, &extra) == 1 &&
               options.hours > 0) {
      hours = true;
    } else {
      return false;
    }
  }
  return argc == 5 && seeds && hours;
}

void PrintSummary(const Options& options, const SoakStats& stats, double wall_seconds) {
  std::printf(
      "tank_soak: seeds %llu-%llu, %.1f virtual hours in %.1f s: %llu programs, %llu games (%llu lost), "
      "%llu stages cleared, best stage %d, %llu enemies hit as they appeared, %llu names typed, %llu rankings saved, "
      "%llu invariant checks "
      "(%llu pumps in explosions not checked)\n",
      static_cast<unsigned long long>(options.first), static_cast<unsigned long long>(options.last),
      static_cast<double>(stats.virtual_ms) / 3600000, wall_seconds, static_cast<unsigned long long>(stats.programs),
      static_cast<unsigned long long>(stats.games), static_cast<unsigned long long>(stats.games_lost),
      static_cast<unsigned long long>(stats.stages_cleared), stats.best_stage,
      static_cast<unsigned long long>(stats.hits_on_arrival), static_cast<unsigned long long>(stats.names_typed),
      static_cast<unsigned long long>(stats.rankings_saved), static_cast<unsigned long long>(stats.checks),
      static_cast<unsigned long long>(stats.explosion_pumps));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  SoakStats stats;
  for (std::uint64_t seed = options.first; seed <= options.last; ++seed) {
    if (const auto broken = SoakSeed(seed, options.hours, stats)) {
      std::cout << std::flush;
      std::cerr << "tank_soak: seed " << seed << ", " << *broken << '\n';
      return 1;
    }
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  PrintSummary(options, stats, wall.count());
  return 0;
}
