#include "runtime/core/runtime.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>

#include "runtime/core/fatal_error.h"
#include "runtime/core/form.h"
#include "runtime/core/form_registry.h"
#include "runtime/core/key_state.h"
#include "runtime/core/mouse_router.h"
#include "runtime/core/timer_queue.h"

namespace rt {
namespace {

std::optional<Host> g_host;
Observer* g_observer = nullptr;
std::function<void()> g_end_request;

class Dispatcher final : public EventSink {
 public:
  void KeyDown(int vk) override {
    if (g_observer) g_observer->KeyArrived(vk, g_host->events.Now());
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
  // A window behind a modal one cannot become active: the modal one comes back.
  void FocusGained(Form& form) override {
    Form* modal = FormRegistry::TopModal();
    if (modal && modal != &form) {
      modal->Activate();
    } else if (FormRegistry::Active() != &form) {
      form.Activate();
    }
  }
  void EndRequested() override {
    if (!g_end_request) End();
    // A copy: the handler may end the program, or set another.
    const std::function<void()> handler = g_end_request;
    handler();
  }
  void Reset() { router_ = MouseRouter{}; }

 private:
  MouseRouter router_;
};

Dispatcher g_dispatcher;

void PresentChangedForms() {
  // A copy: an observer may add or remove forms meanwhile.
  const std::vector<Form*> forms = FormRegistry::All();
  for (Form* form : forms) {
    if (!FormRegistry::Contains(*form)) continue;
    if (form->IsShown() && form->Damaged()) {
      g_host->windows.Present(*form, form->TakeDamage());
      if (g_observer) g_observer->FormPresented(*form, g_host->events.Now());
    }
  }
}

}  // namespace

const Host& CurrentHost() {
  if (!g_host) throw FatalError("the runtime has not been started");
  return *g_host;
}

Observer* CurrentObserver() { return g_observer; }

std::int64_t Clock() { return g_host ? g_host->events.Now() : 0; }

void DoEvents() {
  EventSource& events = CurrentHost().events;
  events.Poll(g_dispatcher);
  TimerQueue::FireDue(events.Now());
  PresentChangedForms();
  if (g_observer) g_observer->AfterDoEvents();
}

void IdleUntil(std::int64_t deadline) {
  CurrentHost().events.WaitUntil(std::min(deadline, TimerQueue::NextDue()));
}

void End() { throw ProgramEnd{}; }

void OnEndRequest(std::function<void()> handler) { g_end_request = std::move(handler); }

int RunProgram(const Host& host, const std::function<void()>& entry, Observer* observer) {
  g_host.emplace(host);
  g_observer = observer;
  g_dispatcher.Reset();
  g_end_request = nullptr;
  KeyStateReset();
  int status = 0;
  try {
    entry();
  } catch (const ProgramEnd&) {
  } catch (const std::exception& error) {
    // A FatalError, or a fault (out of memory, say) that still deserves one line.
    std::cerr << "tank-battle: " << error.what() << '\n';
    status = 1;
  }
  if (g_observer) g_observer->ProgramEnded();
  g_observer = nullptr;
  g_host.reset();
  return status;
}

}  // namespace rt
