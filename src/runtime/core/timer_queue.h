#pragma once

#include <cstdint>
#include <vector>

namespace rt {

class Timer;

// Every timer of the program, fired from the pump when due.
class TimerQueue {
 public:
  static void Register(Timer& timer);
  static void Unregister(Timer& timer);
  static void Rearm(Timer& timer, std::int64_t now);
  // Fires each enabled, idle timer that is due; missed ticks coalesce into one.
  static void FireDue(std::int64_t now);
  // The earliest time a timer could fire, or kNoDeadline.
  static std::int64_t NextDue();

 private:
  static std::vector<Timer*>& All();
};

}  // namespace rt
