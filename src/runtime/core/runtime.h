#pragma once

#include <cstdint>
#include <functional>

#include "runtime/core/host.h"
#include "runtime/core/observer.h"

namespace rt {

// Thrown by End(); caught where the program was started, so cleanup still runs.
struct ProgramEnd {};

// Processes pending input, fires due timers and redraws changed windows.
void DoEvents();
// Milliseconds on the program's clock.
std::int64_t Clock();
// Lets the host sleep until the deadline, the next due timer or new input.
void IdleUntil(std::int64_t deadline);
// Ends the program at once, abandoning whatever runs.
[[noreturn]] void End();
// What an end request from outside the windows does (a kill, Ctrl+C, the
// session's end); until one is set, End(). Every run starts without one.
void OnEndRequest(std::function<void()> handler);

// Runs `entry` on the given host until it returns or End() is called.
// Returns the exit status: 0, or 1 after a FatalError or any other exception
// (reported on stderr in one line).
int RunProgram(const Host& host, const std::function<void()>& entry, Observer* observer = nullptr);
inline int RunProgram(AllInOneHost& host, const std::function<void()>& entry, Observer* observer = nullptr) {
  return RunProgram(host.Parts(), entry, observer);
}

const Host& CurrentHost();
Observer* CurrentObserver();

}  // namespace rt
