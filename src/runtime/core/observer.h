#pragma once

#include <cstdint>
#include <string>

namespace rt {

class Form;

// Watches the running program from outside (the replay runner's trace, the
// timing probe). Times are on the runtime's clock, in milliseconds.
class Observer {
 public:
  virtual void AfterDoEvents() {}
  virtual void WindowChanged(const Form&) {}
  virtual void InputBoxOpened(const std::string& /*prompt*/, const std::string& /*title*/) {}
  virtual void InputBoxAnswered(const std::string& /*text*/) {}
  virtual void FileSaved(const std::string& /*what*/, bool /*ok*/) {}
  virtual void ProgramEnded() {}

  // A timer's handler is about to run; `due` is when its tick was due.
  virtual void TimerFired(int /*interval_ms*/, std::int64_t /*due*/, std::int64_t /*now*/) {}
  // A key-down came in from the host, auto-repeat included.
  virtual void KeyArrived(int /*vk*/, std::int64_t /*now*/) {}
  // The host has been handed the form's new picture.
  virtual void FormPresented(const Form&, std::int64_t /*now*/) {}

 protected:
  ~Observer() = default;
};

}  // namespace rt
