#include "runtime/core/input_queue.h"

#include "runtime/core/form.h"
#include "runtime/core/form_registry.h"

namespace rt {

void InputQueue::Deliver(EventSink& sink) {
  while (!kept_.empty()) {
    // Taken out first: what it starts may pump again and so re-enter here.
    const Input input = kept_.front();
    kept_.pop_front();
    if (input.form && (!FormRegistry::Contains(*input.form) || !input.form->IsShown())) continue;
    switch (input.kind) {
      case Kind::KeyDown: sink.KeyDown(input.code); break;
      case Kind::KeyUp: sink.KeyUp(input.code); break;
      case Kind::FocusLost: sink.FocusLost(); break;
      case Kind::MouseDown: sink.MouseDown(*input.form, input.code, input.x, input.y); break;
      case Kind::MouseMove: sink.MouseMove(*input.form, input.x, input.y); break;
      case Kind::MouseUp: sink.MouseUp(*input.form, input.code, input.x, input.y); break;
      case Kind::Close: sink.CloseRequested(*input.form); break;
      case Kind::Focus: sink.FocusGained(*input.form); break;
      case Kind::End: sink.EndRequested(); break;
    }
  }
}

}  // namespace rt
