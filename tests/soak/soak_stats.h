#pragma once

#include <cstdint>

// What the soak did, over all seeds.
struct SoakStats {
  std::int64_t virtual_ms = 0;
  std::uint64_t programs = 0;
  std::uint64_t games = 0;
  std::uint64_t games_lost = 0;
  std::uint64_t stages_cleared = 0;
  std::uint64_t hits_on_arrival = 0;  // enemies hit in the pump they appeared in
  int best_stage = 0;
  std::uint64_t names_typed = 0;
  std::uint64_t rankings_saved = 0;
  std::uint64_t checks = 0;
  std::uint64_t explosion_pumps = 0;  // not checked: the board is mid-change
};
