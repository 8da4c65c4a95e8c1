#include "runtime/core/key_state.h"

#include <algorithm>
#include <array>

namespace rt {
namespace {

struct KeyRecord {
  bool down = false;
  bool pressed = false;
};

std::array<KeyRecord, 256>& Keys() {
  static std::array<KeyRecord, 256> keys;
  return keys;
}

KeyRecord* Find(int vk) { return vk >= 0 && vk < 256 ? &Keys()[static_cast<std::size_t>(vk)] : nullptr; }

}  // namespace

std::int16_t GetAsyncKeyState(int vk) {
  KeyRecord* key = Find(vk);
  if (!key) return 0;
  const auto state = static_cast<std::uint16_t>((key->down ? 0x8000 : 0) | (key->pressed ? 0x0001 : 0));
  key->pressed = false;
  return static_cast<std::int16_t>(state);
}

bool KeyPressUnread() {
  return std::any_of(Keys().begin(), Keys().end(), [](const KeyRecord& key) { return key.pressed; });
}

void KeyStateDown(int vk) {
  if (KeyRecord* key = Find(vk)) key->down = key->pressed = true;
}

void KeyStateUp(int vk) {
  if (KeyRecord* key = Find(vk)) key->down = false;
}

void KeyStateReleaseAll() {
  for (KeyRecord& key : Keys()) key.down = false;
}

void KeyStateReset() { Keys().fill({}); }

}  // namespace rt
