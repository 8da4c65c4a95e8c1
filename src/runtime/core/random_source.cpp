#include "runtime/core/random_source.h"

#include "runtime/core/runtime.h"

#include <random>

namespace rt {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator{1};
  return generator;
}

}  // namespace

void Randomize() { Randomize(CurrentHost().environment.ClockSeed()); }

void Randomize(std::uint64_t seed) { Generator().seed(seed); }

// 53 random bits scaled by hand, so every library gives the same numbers.
double Rnd() { return static_cast<double>(Generator()() >> 11) * 0x1.0p-53; }

}  // namespace rt
