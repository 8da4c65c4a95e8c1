#include "runtime/core/logical_clock.h"

#include <algorithm>

#include "runtime/core/form.h"
#include "runtime/core/form_registry.h"

namespace rt {
namespace {

// Further behind real time than this (the machine was suspended, or the
// program stopped), the clock gives the lag up rather than race through it.
constexpr std::int64_t kLongestLagMs = 250;

}  // namespace

class LogicalClock::Inbox final : public EventSink {
 public:
  explicit Inbox(std::deque<Arrival>& arrivals) : arrivals_(arrivals) {}

  void KeyDown(int vk) override { Add(Arrival::Kind::KeyDown, vk); }
  void KeyUp(int vk) override { Add(Arrival::Kind::KeyUp, vk); }
  void FocusLost() override { Add(Arrival::Kind::FocusLost, 0); }
  void MouseDown(Form& form, int button, float x, float y) override {
    arrivals_.push_back({Arrival::Kind::MouseDown, button, &form, x, y});
  }
  void MouseMove(Form& form, float x, float y) override {
    arrivals_.push_back({Arrival::Kind::MouseMove, 0, &form, x, y});
  }
  void MouseUp(Form& form, int button, float x, float y) override {
    arrivals_.push_back({Arrival::Kind::MouseUp, button, &form, x, y});
  }
  void CloseRequested(Form& form) override { arrivals_.push_back({Arrival::Kind::Close, 0, &form}); }
  void FocusGained(Form& form) override { arrivals_.push_back({Arrival::Kind::Focus, 0, &form}); }
  void EndRequested() override { Add(Arrival::Kind::End, 0); }

 private:
  void Add(Arrival::Kind kind, int code) { arrivals_.push_back({kind, code}); }

  std::deque<Arrival>& arrivals_;
};

LogicalClock::LogicalClock(EventSource& real, DialogHost& real_dialogs)
    : real_(real), real_dialogs_(real_dialogs), offset_(real.Now()) {}

void LogicalClock::Poll(EventSink& sink) {
  while (!arrivals_.empty()) {
    // Taken out first: what it starts may pump again and so re-enter here.
    const Arrival arrival = arrivals_.front();
    arrivals_.pop_front();
    // A form's input counts while the form is still shown, as on the virtual host.
    if (arrival.form && (!FormRegistry::Contains(*arrival.form) || !arrival.form->IsShown())) continue;
    switch (arrival.kind) {
      case Arrival::Kind::KeyDown: sink.KeyDown(arrival.code); break;
      case Arrival::Kind::KeyUp: sink.KeyUp(arrival.code); break;
      case Arrival::Kind::FocusLost: sink.FocusLost(); break;
      case Arrival::Kind::MouseDown: sink.MouseDown(*arrival.form, arrival.code, arrival.x, arrival.y); break;
      case Arrival::Kind::MouseMove: sink.MouseMove(*arrival.form, arrival.x, arrival.y); break;
      case Arrival::Kind::MouseUp: sink.MouseUp(*arrival.form, arrival.code, arrival.x, arrival.y); break;
      case Arrival::Kind::Close: sink.CloseRequested(*arrival.form); break;
      case Arrival::Kind::Focus: sink.FocusGained(*arrival.form); break;
      case Arrival::Kind::End: sink.EndRequested(); break;
    }
  }
}

void LogicalClock::WaitUntil(std::int64_t deadline) {
  // Input already taken in is handed on first, at the time it was taken.
  if (deadline <= now_ || !arrivals_.empty() || answer_) return;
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
  Inbox inbox(arrivals_);
  real_.Poll(inbox);
  if (box_open_ && !answer_) answer_ = real_dialogs_.TakeInputBoxAnswer();
  return !arrivals_.empty() || answer_;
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
