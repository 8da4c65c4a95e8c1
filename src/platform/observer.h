#pragma once

#include <string>

namespace rt {

class Form;

// Watches the running program from outside (the replay runner's trace).
class Observer {
 public:
  virtual void AfterDoEvents() {}
  virtual void WindowChanged(const Form&) {}
  virtual void InputBoxOpened(const std::string& /*prompt*/, const std::string& /*title*/) {}
  virtual void InputBoxAnswered(const std::string& /*text*/) {}
  virtual void FileSaved(const std::string& /*what*/, bool /*ok*/) {}
  virtual void ProgramEnded() {}

 protected:
  ~Observer() = default;
};

}  // namespace rt
