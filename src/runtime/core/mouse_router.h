#pragma once

namespace rt {

class Control;
class Form;

// Sends mouse input to controls: the control that took a press keeps the
// mouse until every button is up, and a left release over it is a click.
class MouseRouter {
 public:
  void Down(Form& form, int button, float x, float y);
  void Move(Form& form, float x, float y);
  void Up(Form& form, int button, float x, float y);

 private:
  Control* Target(Form& form, float x, float y) const;

  Form* form_ = nullptr;
  Control* captured_ = nullptr;
  int held_ = 0;
};

}  // namespace rt
