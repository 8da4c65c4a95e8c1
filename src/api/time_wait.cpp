#include "api/time_wait.h"

#include "runtime/core/host.h"
#include "runtime/core/key_state.h"
#include "runtime/core/runtime.h"

namespace API定義 {
namespace {

// Pumps until more than `ms` has passed, sleeping in between until `wake`
// says, given the wait's own end.
template <class Wake>
void WaitPumping(std::int32_t ms, Wake wake) {
  const std::int64_t start = rt::Clock();
  for (;;) {
    rt::DoEvents();
    if (rt::Clock() - start > ms) return;
    rt::IdleUntil(wake(start + ms + 1));
  }
}

}  // namespace

void TimeWait(const std::int32_t& ms) {
  WaitPumping(ms, [](std::int64_t end) { return end; });
}

void KeyPollWait(const std::int32_t& ms) {
  WaitPumping(ms, [](std::int64_t end) { return rt::KeyPressUnread() ? end : rt::kNoDeadline; });
}

}  // namespace API定義
