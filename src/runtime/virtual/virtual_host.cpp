#include "runtime/virtual/virtual_host.h"

#include <algorithm>
#include <cstdio>

#include "runtime/core/form.h"
#include "runtime/core/form_registry.h"
#include "runtime/core/runtime.h"

namespace rt {
namespace {

Form* FindForm(const std::string& name) {
  for (Form* form : FormRegistry::All()) {
    if (form->Name() == name) return form;
  }
  return nullptr;
}

}  // namespace

void VirtualHost::KeyDownAt(std::int64_t t, int vk) { events_.emplace(t, KeyEvent(Event::Kind::KeyDown, vk)); }

void VirtualHost::KeyUpAt(std::int64_t t, int vk) { events_.emplace(t, KeyEvent(Event::Kind::KeyUp, vk)); }

void VirtualHost::PressAt(std::int64_t t, int vk) {
  KeyDownAt(t, vk);
  KeyUpAt(t + 80, vk);
}

void VirtualHost::ControllerButtonAt(std::int64_t t, PadButton button, bool down, int controller) {
  Event event;
  event.kind = Event::Kind::PadButton;
  event.code = static_cast<int>(button);
  event.controller = controller;
  event.value = down ? 1 : 0;
  events_.emplace(t, std::move(event));
}

void VirtualHost::ControllerAxisAt(std::int64_t t, PadAxis axis, int value, int controller) {
  Event event;
  event.kind = Event::Kind::PadAxis;
  event.code = static_cast<int>(axis);
  event.controller = controller;
  event.value = value;
  events_.emplace(t, std::move(event));
}

void VirtualHost::MouseAt(std::int64_t t, MouseAction action, int button, const std::string& form, float x,
                             float y) {
  Event event;
  event.kind = Event::Kind::Mouse;
  event.code = button;
  event.mouse = action;
  event.form = form;
  event.x = x;
  event.y = y;
  events_.emplace(t, std::move(event));
}

void VirtualHost::CloseRequestAt(std::int64_t t, const std::string& form) {
  events_.emplace(t, FormEvent(Event::Kind::Close, form));
}

void VirtualHost::FocusAt(std::int64_t t, const std::string& form) {
  events_.emplace(t, FormEvent(Event::Kind::Focus, form));
}

void VirtualHost::FocusLostAt(std::int64_t t) { events_.emplace(t, KeyEvent(Event::Kind::FocusLost, 0)); }

void VirtualHost::EndRequestAt(std::int64_t t) {
  Event event;
  event.kind = Event::Kind::End;
  events_.emplace(t, std::move(event));
}

void VirtualHost::ClickAt(std::int64_t t, const std::string& form, float x, float y) {
  MouseAt(t, MouseAction::Down, 1, form, x, y);
  MouseAt(t, MouseAction::Up, 1, form, x, y);
}

void VirtualHost::InputAt(std::int64_t t, std::string text) { answers_.push_back({t, std::move(text)}); }

void VirtualHost::StopAt(std::int64_t t) { stop_ = t; }

void VirtualHost::StopAfter(std::int64_t t) { stop_after_ = std::min(t, stop_after_.value_or(t)); }

void VirtualHost::CallAt(std::int64_t t, std::function<void()> action) {
  Event event;
  event.kind = Event::Kind::Call;
  event.action = std::move(action);
  events_.emplace(t, std::move(event));
}

std::int64_t VirtualHost::LastScheduledTime() const {
  std::int64_t last = events_.empty() ? 0 : events_.rbegin()->first;
  for (const Answer& answer : answers_) last = std::max(last, answer.time);
  return last;
}

std::optional<VirtualHost::Region> VirtualHost::RegionOf(const std::string& form) const {
  auto it = regions_.find(form);
  if (it == regions_.end()) return std::nullopt;
  return it->second;
}

void VirtualHost::Poll(EventSink& sink) {
  while (!events_.empty() && events_.begin()->first <= now_) {
    // Taken out first: the action may pump again and so re-enter here.
    const Event event = std::move(events_.begin()->second);
    events_.erase(events_.begin());
    switch (event.kind) {
      case Event::Kind::KeyDown: sink.KeyDown(event.code); break;
      case Event::Kind::KeyUp: sink.KeyUp(event.code); break;
      case Event::Kind::Mouse: {
        Form* form = FindForm(event.form);
        if (!form || !form->IsShown()) break;
        if (event.mouse == MouseAction::Down) sink.MouseDown(*form, event.code, event.x, event.y);
        if (event.mouse == MouseAction::Up) sink.MouseUp(*form, event.code, event.x, event.y);
        if (event.mouse == MouseAction::Move) sink.MouseMove(*form, event.x, event.y);
        break;
      }
      case Event::Kind::Close:
        if (Form* form = FindForm(event.form); form && form->IsShown()) sink.CloseRequested(*form);
        break;
      case Event::Kind::Focus:
        if (Form* form = FindForm(event.form); form && form->IsShown()) sink.FocusGained(*form);
        break;
      case Event::Kind::FocusLost: sink.FocusLost(); break;
      case Event::Kind::End: sink.EndRequested(); break;
      case Event::Kind::PadButton:
        SendKeys(controllers_.Button(event.controller, static_cast<PadButton>(event.code), event.value != 0), sink);
        break;
      case Event::Kind::PadAxis:
        SendKeys(controllers_.Axis(event.controller, static_cast<PadAxis>(event.code), event.value), sink);
        break;
      case Event::Kind::Call: event.action(); break;
    }
  }
}

std::int64_t VirtualHost::NextWake() const {
  std::int64_t next = kNoDeadline;
  if (!events_.empty()) next = events_.begin()->first;
  if (input_box_ && !answers_.empty()) next = std::min(next, answers_.front().time);
  if (stop_) next = std::min(next, *stop_);
  if (stop_after_) next = std::min(next, *stop_after_ + 1);
  return next;
}

void VirtualHost::WaitUntil(std::int64_t deadline) {
  if (deadline <= now_) return;
  const std::int64_t wake = std::min(deadline, NextWake());
  if (pace_ && wake != kNoDeadline) {
    // A stop is reached at its time, then the run ends.
    const std::int64_t to = stop_after_ ? std::min(wake, std::max(now_, *stop_after_)) : wake;
    const std::int64_t reached = pace_(to);
    if (reached < to) {
      now_ = std::max(now_, reached);
      return;
    }
  }
  if (stop_after_ && wake > *stop_after_) {
    now_ = std::max(now_, *stop_after_);
    stop_reached_ = true;
    End();
  }
  // Nothing can ever happen again: the run is over.
  if (wake == kNoDeadline) {
    stop_reached_ = true;
    End();
  }
  now_ = std::max(now_, wake);
  if (stop_ && now_ >= *stop_) {
    stop_reached_ = true;
    End();
  }
}

void VirtualHost::SetTopmost(const Form& form) { raised_.push_back(form.Name()); }

void VirtualHost::SetRoundRegion(const Form& form, int width_px, int height_px, int corner_px) {
  regions_[form.Name()] = {width_px, height_px, corner_px};
}

std::optional<std::string> VirtualHost::TakeInputBoxAnswer() {
  if (!input_box_ || answers_.empty() || answers_.front().time > now_) return std::nullopt;
  std::string text = std::move(answers_.front().text);
  answers_.pop_front();
  input_box_.reset();
  return text;
}

std::string VirtualHost::ShortDateText(Date date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace rt
