#include "runtime/core/timer_queue.h"

#include <algorithm>

#include "runtime/core/controls.h"
#include "runtime/core/host.h"
#include "runtime/core/runtime.h"

namespace rt {

// Never destroyed: timers of forms that outlive the program's run unregister at exit.
std::vector<Timer*>& TimerQueue::All() {
  static std::vector<Timer*>& timers = *new std::vector<Timer*>;
  return timers;
}

void TimerQueue::Register(Timer& timer) { All().push_back(&timer); }

void TimerQueue::Unregister(Timer& timer) { std::erase(All(), &timer); }

void TimerQueue::Rearm(Timer& timer, std::int64_t now) {
  timer.armed_ = timer.Enabled && timer.Interval > 0;
  timer.due_ = now + timer.Interval;
}

void TimerQueue::FireDue(std::int64_t now) {
  // By index: a handler may pump again and so re-enter here.
  for (std::size_t i = 0; i < All().size(); ++i) {
    Timer& timer = *All()[i];
    if (!timer.armed_ || *timer.running_ || now < timer.due_) continue;
    const std::int64_t due = timer.due_;
    timer.due_ += timer.Interval;
    if (timer.due_ <= now) timer.due_ = now + timer.Interval;
    // The handler may destroy its own timer (its form), so the tick holds
    // what it needs of it.
    struct Running {
      std::shared_ptr<bool> flag;
      explicit Running(std::shared_ptr<bool> f) : flag(std::move(f)) { *flag = true; }
      ~Running() { *flag = false; }
    } running(timer.running_);
    if (Observer* observer = CurrentObserver()) observer->TimerFired(timer.Interval, due, now);
    const std::function<void()> handler = timer.handler_;
    handler();
  }
}

std::int64_t TimerQueue::NextDue() {
  std::int64_t next = kNoDeadline;
  for (const Timer* timer : All()) {
    if (timer->armed_ && !*timer->running_) next = std::min(next, timer->due_);
  }
  return next;
}

Timer::Timer(int interval_ms, std::function<void()> handler)
    : Interval(*this, interval_ms), handler_(std::move(handler)) {
  TimerQueue::Register(*this);
  TimerQueue::Rearm(*this, Clock());
}

Timer::~Timer() { TimerQueue::Unregister(*this); }

void Timer::PropertyChanged() { TimerQueue::Rearm(*this, Clock()); }

}  // namespace rt
