// The program as it ships, with a timing probe watching it: what the
// whole-program measurements read. Usage: tank-battle-probe [--busy] LOG
// --busy: the busy-loop baseline, whose waits never sleep.
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "busy_events.h"
#include "main/startup.h"
#include "runtime/core/runtime.h"
#include "runtime/sdl/sdl_host.h"
#include "timing_probe.h"

int main(int argc, char** argv) {
  const bool busy = argc == 3 && std::string_view(argv[1]) == "--busy";
  if (argc != 2 && !busy) {
    std::cerr << "usage: tank-battle-probe [--busy] LOG\n";
    return 2;
  }
  try {
    TimingProbe probe(argv[argc - 1]);
    const auto sdl = rt::CreateSdlHost();
    const rt::Host parts = sdl->Parts();
    BusyEvents busy_events(parts.events);
    const rt::Host host = busy ? rt::Host{busy_events, parts.windows, parts.dialogs, parts.environment} : parts;
    return rt::RunProgram(host, API定義::Main, &probe);
  } catch (const std::runtime_error& error) {  // a FatalError, or no log
    std::cerr << "tank-battle-probe: " << error.what() << '\n';
    return 1;
  }
}
