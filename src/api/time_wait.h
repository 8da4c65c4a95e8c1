#pragma once

#include <cstdint>

namespace API定義 {

// Waits more than `ms` milliseconds while windows, input and timers keep
// being served; always lets pending events run at least once.
void TimeWait(const std::int32_t& ms);

// TimeWait for a loop that does nothing between its waits but poll the
// keys. While no key press waits unread, such a loop could not tell its
// waits from one long one, so this one sleeps on past `ms` until input
// comes or a timer is due, and ends as soon as more than `ms` has passed.
void KeyPollWait(const std::int32_t& ms);

}  // namespace API定義
