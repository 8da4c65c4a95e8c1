#include "platform/runtime.h"

#include <algorithm>
#include <iostream>

#include "platform/fatal_error.h"
#include "platform/form.h"
#include "platform/form_registry.h"
#include "platform/key_state.h"
#include "platform/mouse_router.h"
#include "platform/timer_queue.h"

namespace rt {
namespace {

Backend* g_backend = nullptr;
Observer* g_observer = nullptr;

class Dispatcher final : public EventSink {
 public:
  void KeyDown(int vk) override {
    if (g_observer) g_observer->KeyArrived(vk, g_backend->Now());
    KeyStateDown(vk);
  }
  void KeyUp(int vk) override { KeyStateUp(vk); }
  void FocusLost() override { KeyStateReleaseAll(); }
  void MouseDown(Form& form, int button, float x, float y) override { router_.Down(form, button, x, y); }
  void MouseMove(Form& form, float x, float y) override { router_.Move(form, x, y); }
  void MouseUp(Form& form, int button, float x, float y) override { router_.Up(form, button, x, y); }
  void CloseRequested(Form& form) override {
    if (FormRegistry::AcceptsInput(form)) form.QueryClose();
  }
  void Reset() { router_ = MouseRouter{}; }

 private:
  MouseRouter router_;
};

Dispatcher g_dispatcher;

void PresentChangedForms() {
  for (Form* form : FormRegistry::All()) {
    if (form->IsShown() && form->Revision() != FormRegistry::PresentedRevision(*form)) {
      FormRegistry::MarkPresented(*form);
      g_backend->Present(*form);
      if (g_observer) g_observer->FormPresented(*form, g_backend->Now());
    }
  }
}

}  // namespace

Backend& CurrentBackend() {
  if (!g_backend) throw FatalError("the runtime has not been started");
  return *g_backend;
}

Observer* CurrentObserver() { return g_observer; }

std::int64_t Clock() { return g_backend ? g_backend->Now() : 0; }

void DoEvents() {
  Backend& backend = CurrentBackend();
  backend.Poll(g_dispatcher);
  TimerQueue::FireDue(backend.Now());
  PresentChangedForms();
  if (g_observer) g_observer->AfterDoEvents();
}

void IdleUntil(std::int64_t deadline) {
#ifdef TANK_BUSY_WAIT
  // The baseline the benchmarks compare with: poll again at once.
  (void)deadline;
#else
  CurrentBackend().WaitUntil(std::min(deadline, TimerQueue::NextDue()));
#endif
}

void End() { throw ProgramEnd{}; }

int RunProgram(Backend& backend, const std::function<void()>& entry, Observer* observer) {
  g_backend = &backend;
  g_observer = observer;
  g_dispatcher.Reset();
  KeyStateReset();
  int status = 0;
  try {
    entry();
  } catch (const ProgramEnd&) {
  } catch (const FatalError& error) {
    std::cerr << "tank-battle: " << error.what() << '\n';
    status = 1;
  }
  if (g_observer) g_observer->ProgramEnded();
  g_observer = nullptr;
  g_backend = nullptr;
  return status;
}

}  // namespace rt
