#include "runtime/core/controller_keys.h"

#include <array>

#include "runtime/core/key_state.h"

namespace rt {
namespace {

// The key each source holds, in source order.
constexpr std::array<int, 9> kSourceKeys{VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_SPACE,
                                         VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};
constexpr int kStickFirst = 5;  // stick negative X, positive X, negative Y, positive Y
constexpr std::array<int, 5> kKeys{VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_SPACE};

// Where one stick axis points: -1, 0 or +1, given where it pointed before.
int Direction(int previous, int value) {
  if (previous > 0 && value >= ControllerKeys::kReleaseBelow) return 1;
  if (previous < 0 && value <= -ControllerKeys::kReleaseBelow) return -1;
  if (value >= ControllerKeys::kPressAt) return 1;
  if (value <= -ControllerKeys::kPressAt) return -1;
  return 0;
}

}  // namespace

std::vector<KeyTransition> ControllerKeys::Button(int controller, PadButton button, bool down) {
  return Transitions([&] { held_[controller].set(static_cast<std::size_t>(button), down); });
}

std::vector<KeyTransition> ControllerKeys::Axis(int controller, PadAxis axis, int value) {
  return Transitions([&] {
    Held& held = held_[controller];
    const auto negative = static_cast<std::size_t>(kStickFirst + 2 * static_cast<int>(axis));
    const auto positive = negative + 1;
    const int previous = held[positive] ? 1 : held[negative] ? -1 : 0;
    const int now = Direction(previous, value);
    held.set(negative, now < 0);
    held.set(positive, now > 0);
  });
}

std::vector<KeyTransition> ControllerKeys::Remove(int controller) {
  return Transitions([&] { held_.erase(controller); });
}

std::bitset<256> ControllerKeys::DownKeys() const {
  static_assert(kSourceKeys.size() == Held{}.size());
  std::bitset<256> keys;
  for (const auto& [controller, held] : held_) {
    for (std::size_t source = 0; source < kSourceKeys.size(); ++source) {
      if (held[source]) keys.set(static_cast<std::size_t>(kSourceKeys[source]));
    }
  }
  return keys;
}

// Releases come before presses, so a stick flung from one side to the other
// lets go of the first direction before taking the second.
template <typename Change>
std::vector<KeyTransition> ControllerKeys::Transitions(Change change) {
  const std::bitset<256> before = DownKeys();
  change();
  const std::bitset<256> after = DownKeys();
  std::vector<KeyTransition> transitions;
  for (const bool down : {false, true}) {
    for (const int vk : kKeys) {
      const auto key = static_cast<std::size_t>(vk);
      if (before[key] != after[key] && after[key] == down) transitions.push_back({vk, down});
    }
  }
  return transitions;
}

void SendKeys(const std::vector<KeyTransition>& transitions, EventSink& sink) {
  for (const KeyTransition& t : transitions) t.down ? sink.KeyDown(t.vk) : sink.KeyUp(t.vk);
}

}  // namespace rt
