// The program as it ships, on the logical clock over the SDL host, with a
// timing probe watching it: what the whole-program measurements read.
// Usage: tank-battle-probe [--busy] LOG
// --busy: the busy-loop baseline, whose waits on the host never sleep.
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "busy_events.h"
#include "event_log.h"
#include "main/startup.h"
#include "runtime/core/logical_clock.h"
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
    EventLog log(argv[argc - 1]);  // first, so that start-up is timed from here
    const auto sdl = rt::CreateSdlHost();
    // Under the clock: above it, a wait that returned at once would never
    // move the clock, and the game would stand still.
    BusyEvents busy_events(*sdl);
    rt::EventSource& real = busy ? static_cast<rt::EventSource&>(busy_events) : *sdl;
    rt::LogicalClock clock(real, *sdl);
    TimingProbe probe(log, real, clock);
    return rt::RunProgram(clock.Over(sdl->Parts()), API定義::Main, &probe);
  } catch (const std::runtime_error& error) {  // a FatalError, or no log
    std::cerr << "tank-battle-probe: " << error.what() << '\n';
    return 1;
  }
}
