#pragma once

#include "replay/script.h"
#include "replay/trace.h"
#include "runtime/virtual/virtual_host.h"

namespace replay {

// Puts every command of the script on the host's clock. The run ends at
// the first stop, or at the time of the last thing scheduled. Dumps go to
// the trace; without one they are left out.
void Schedule(const Script& script, rt::VirtualHost& host, Trace* trace);

}  // namespace replay
