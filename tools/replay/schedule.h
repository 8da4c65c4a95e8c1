#pragma once

#include "platform/virtual_backend.h"
#include "replay/script.h"
#include "replay/trace.h"

namespace replay {

// Puts every command of the script on the back end's clock. The run ends at
// the first stop, or at the time of the last thing scheduled.
void Schedule(const Script& script, rt::VirtualBackend& backend, Trace& trace);

}  // namespace replay
