#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/core/host.h"
#include "runtime/core/input_queue.h"

namespace rt {

// The program's clock on a host that lives in real time. Time moves only
// inside waits: to the deadline that ends one, or to the moment input is
// taken in; that input reaches the program at the next poll, stamped with
// that moment. A run then depends only on what came in and when, as on the
// virtual host, so a recording of it replays the same. Real time only says
// when to wake: a wait that wakes late still ends at its deadline, and the
// clock catches up on the waits that follow.
class LogicalClock final : public EventSource, public DialogHost {
 public:
  LogicalClock(EventSource& real, DialogHost& real_dialogs);

  // The host's parts with this clock and its input box in place of theirs.
  Host Over(const Host& real) { return {*this, real.windows, *this, real.environment}; }

  std::int64_t Now() override { return now_; }
  // Where a moment of this clock falls on the real host's clock; a lag
  // given up moves it on.
  std::int64_t RealTimeOf(std::int64_t logical) const { return logical + offset_; }
  void Poll(EventSink& sink) override;
  void WaitUntil(std::int64_t deadline) override;
  void OpenInputBox(const InputBoxRequest& request) override;
  std::optional<std::string> TakeInputBoxAnswer() override;

 private:

  // Takes in what the real host has; true when anything came.
  bool TakeArrivals();
  std::int64_t RealNow() { return real_.Now() - offset_; }

  EventSource& real_;
  DialogHost& real_dialogs_;
  std::int64_t offset_;  // real time at logical 0, plus every lag given up
  std::int64_t now_ = 0;
  InputQueue arrivals_;
  bool box_open_ = false;
  std::optional<std::string> answer_;
};

}  // namespace rt
