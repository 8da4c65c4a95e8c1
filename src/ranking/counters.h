#pragma once

#include <cstdint>
#include <limits>

// Lives, stage and score are 16-bit; a long game pins them at the limits
// instead of wrapping round to the other sign.
inline void AddSaturating(std::int16_t& counter, int amount) {
  const int sum = counter + amount;
  constexpr int low = std::numeric_limits<std::int16_t>::min();
  constexpr int high = std::numeric_limits<std::int16_t>::max();
  counter = static_cast<std::int16_t>(sum < low ? low : sum > high ? high : sum);
}
