#pragma once

#include <deque>

#include "runtime/core/host.h"

namespace rt {

// Input kept to be handed on later: a sink that stores what it is told and
// gives it, in order, to another sink.
class InputQueue final : public EventSink {
 public:
  bool Empty() const { return kept_.empty(); }
  // Hands on everything kept, and what comes meanwhile; a form's input
  // only while the form is still shown, as the virtual host does.
  void Deliver(EventSink& sink);

  void KeyDown(int vk) override { kept_.push_back({Kind::KeyDown, vk}); }
  void KeyUp(int vk) override { kept_.push_back({Kind::KeyUp, vk}); }
  void FocusLost() override { kept_.push_back({Kind::FocusLost}); }
  void MouseDown(Form& form, int button, float x, float y) override {
    kept_.push_back({Kind::MouseDown, button, &form, x, y});
  }
  void MouseMove(Form& form, float x, float y) override { kept_.push_back({Kind::MouseMove, 0, &form, x, y}); }
  void MouseUp(Form& form, int button, float x, float y) override {
    kept_.push_back({Kind::MouseUp, button, &form, x, y});
  }
  void CloseRequested(Form& form) override { kept_.push_back({Kind::Close, 0, &form}); }
  void FocusGained(Form& form) override { kept_.push_back({Kind::Focus, 0, &form}); }
  void EndRequested() override { kept_.push_back({Kind::End}); }

 private:
  enum class Kind { KeyDown, KeyUp, FocusLost, MouseDown, MouseMove, MouseUp, Close, Focus, End };
  struct Input {
    Kind kind;
    int code = 0;  // the key or the mouse button
    Form* form = nullptr;
    float x = 0, y = 0;
  };

  std::deque<Input> kept_;
};

}  // namespace rt
