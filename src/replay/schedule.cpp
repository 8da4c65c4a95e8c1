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

void Schedule(const Script& script, rt::VirtualHost& host, Trace* trace) {
  bool stops = false;
  for (const Command& command : script.commands) {
    const std::int64_t t = command.time;
    std::visit(Overloaded{
                   [&](const KeyCommand& key) { key.down ? host.KeyDownAt(t, key.vk) : host.KeyUpAt(t, key.vk); },
                   [&](const PressCommand& press) { host.PressAt(t, press.vk); },
                   [&](const MouseCommand& mouse) {
                     host.MouseAt(t, mouse.action, mouse.button, mouse.window, mouse.x, mouse.y);
                   },
                   [&](const ClickCommand& click) { host.ClickAt(t, click.window, click.x, click.y); },
                   [&](const InputCommand& input) { host.InputAt(t, input.text); },
                   [&](const WindowCommand& window) {
                     window.kind == WindowCommand::Kind::Close ? host.CloseRequestAt(t, window.window)
                                                               : host.FocusAt(t, window.window);
                   },
                   [&](BlurCommand) { host.FocusLostAt(t); },
                   [&](EndCommand) { host.EndRequestAt(t); },
                   [&](DumpCommand) {
                     if (trace) host.CallAt(t, [trace] { trace->Dump(); });
                   },
                   [&](StopCommand) {
                     host.StopAfter(t);
                     stops = true;
                   },
               },
               command.action);
  }
  if (!stops) host.StopAfter(host.LastScheduledTime());
}

}  // namespace replay
