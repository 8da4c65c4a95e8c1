#pragma once

#include <cstdint>

namespace rt {

// The program's one uniform random source.
void Randomize();                    // seeds from the clock (the host's seed)
void Randomize(std::uint64_t seed);  // the same seed gives the same game
double Rnd();                        // 0 <= r < 1

}  // namespace rt
