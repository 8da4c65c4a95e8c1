#include <array>
#include <utility>

#include "battle/main_frm.h"
#include "runtime/core/key_state.h"
#include "runtime/core/runtime.h"

// One poll. The order is the priority when several keys were pressed since
// the last poll; the keys after the one reported keep their press for later.
std::string MainFrm::GetKey() {
  static constexpr std::array<std::pair<int, const char*>, 5> kPollOrder{{
      {rt::VK_DOWN, "down"},
      {rt::VK_LEFT, "left"},
      {rt::VK_RIGHT, "right"},
      {rt::VK_UP, "up"},
      {rt::VK_SPACE, "space"},
  }};
  constexpr std::int16_t kDownAndNewlyPressed = -32767;  // 0x8001
  for (const auto& [vk, word] : kPollOrder) {
    if (rt::GetAsyncKeyState(vk) == kDownAndNewlyPressed) {
      rt::DoEvents();
      return word;
    }
  }
  return "";
}
