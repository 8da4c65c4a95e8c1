#pragma once

#include <cstdint>

namespace API定義 {

// Waits more than `ms` milliseconds while windows, input and timers keep
// being served; always lets pending events run at least once.
void TimeWait(const std::int32_t& ms);

}  // namespace API定義
