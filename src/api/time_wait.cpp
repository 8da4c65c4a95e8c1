#include "api/time_wait.h"

#include "runtime/core/runtime.h"

namespace API定義 {

void TimeWait(const std::int32_t& ms) {
  const std::int64_t start = rt::Clock();
  for (;;) {
    rt::DoEvents();
    if (rt::Clock() - start > ms) return;
    // Sleeps until the wait is over or something needs serving.
    rt::IdleUntil(start + ms + 1);
  }
}

}  // namespace API定義
