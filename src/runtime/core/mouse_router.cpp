#include "runtime/core/mouse_router.h"

#include "runtime/core/form.h"
#include "runtime/core/form_registry.h"

namespace rt {
namespace {

void Send(const MouseHandler& handler, const Control& control, int button, float x, float y) {
  if (handler) handler(button, 0, x - static_cast<float>(control.Left.get()), y - static_cast<float>(control.Top.get()));
}

}  // namespace

Control* MouseRouter::Target(Form& form, float x, float y) const {
  if (captured_ && form_ == &form) return captured_;
  return const_cast<Control*>(form.ControlAt(x, y));
}

void MouseRouter::Down(Form& form, int button, float x, float y) {
  if (!FormRegistry::AcceptsInput(form)) return;
  if (held_ == 0 || form_ != &form) {
    form_ = &form;
    captured_ = const_cast<Control*>(form.ControlAt(x, y));
  }
  held_ |= button;
  if (captured_) Send(captured_->MouseDown, *captured_, button, x, y);
}

void MouseRouter::Move(Form& form, float x, float y) {
  if (!FormRegistry::AcceptsInput(form)) return;
  if (Control* target = Target(form, x, y)) Send(target->MouseMove, *target, held_, x, y);
}

void MouseRouter::Up(Form& form, int button, float x, float y) {
  if (!FormRegistry::AcceptsInput(form) || (held_ & button) == 0) return;
  Control* target = Target(form, x, y);
  held_ &= ~button;
  if (held_ == 0) captured_ = nullptr;
  if (!target) return;
  const bool click = button == vbLeftButton && target->Visible && target->Contains(x, y);
  Send(target->MouseUp, *target, button, x, y);
  if (click && target->Click) target->Click();
}

}  // namespace rt
