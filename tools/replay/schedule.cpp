#include "replay/schedule.h"

#include <variant>

namespace replay {
namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

void Schedule(const Script& script, rt::VirtualBackend& backend, Trace& trace) {
  bool stops = false;
  for (const Command& command : script.commands) {
    const std::int64_t t = command.time;
    std::visit(Overloaded{
                   [&](const KeyCommand& key) { key.down ? backend.KeyDownAt(t, key.vk) : backend.KeyUpAt(t, key.vk); },
                   [&](const PressCommand& press) { backend.PressAt(t, press.vk); },
                   [&](const MouseCommand& mouse) {
                     backend.MouseAt(t, mouse.action, mouse.button, mouse.window, mouse.x, mouse.y);
                   },
                   [&](const ClickCommand& click) { backend.ClickAt(t, click.window, click.x, click.y); },
                   [&](const InputCommand& input) { backend.InputAt(t, input.text); },
                   [&](DumpCommand) { backend.CallAt(t, [&trace] { trace.Dump(); }); },
                   [&](StopCommand) {
                     backend.StopAfter(t);
                     stops = true;
                   },
               },
               command.action);
  }
  if (!stops) backend.StopAfter(backend.LastScheduledTime());
}

}  // namespace replay
