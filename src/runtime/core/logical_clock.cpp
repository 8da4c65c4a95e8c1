#include "runtime/core/logical_clock.h"

#include <algorithm>

namespace rt {
namespace {

// Further behind real time than this (the machine was suspended, or the
// program stopped), the clock gives the lag up rather than race through it.
constexpr std::int64_t kLongestLagMs = 250;

}  // namespace

LogicalClock::LogicalClock(EventSource& real, DialogHost& real_dialogs)
    : real_(real), real_dialogs_(real_dialogs), offset_(real.Now()) {}

void LogicalClock::Poll(EventSink& sink) { arrivals_.Deliver(sink); }

void LogicalClock::WaitUntil(std::int64_t deadline) {
  // Input already taken in is handed on first, at the time it was taken.
  if (deadline <= now_ || !arrivals_.Empty() || answer_) return;
  for (;;) {
    if (TakeArrivals()) {
      // Strictly later: every poll at the time before has been made without it.
      now_ = std::max(now_ + 1, std::min(RealNow(), deadline));
      break;
    }
    if (RealNow() >= deadline) {
      now_ = deadline;
      break;
    }
    real_.WaitUntil(deadline == kNoDeadline ? kNoDeadline : deadline + offset_);
  }
  if (RealNow() - now_ > kLongestLagMs) offset_ = real_.Now() - now_;
}

bool LogicalClock::TakeArrivals() {
  real_.Poll(arrivals_);
  if (box_open_ && !answer_) answer_ = real_dialogs_.TakeInputBoxAnswer();
  return !arrivals_.Empty() || answer_;
}

void LogicalClock::OpenInputBox(const InputBoxRequest& request) {
  box_open_ = true;
  answer_.reset();
  real_dialogs_.OpenInputBox(request);
}

std::optional<std::string> LogicalClock::TakeInputBoxAnswer() {
  if (!answer_) return std::nullopt;
  std::optional<std::string> answer = std::move(answer_);
  answer_.reset();
  box_open_ = false;
  return answer;
}

}  // namespace rt
