#pragma once

#include <bitset>
#include <map>
#include <vector>

#include "runtime/core/host.h"

namespace rt {

// The controls of a game controller that play the game's keys.
enum class PadButton { DpadUp, DpadDown, DpadLeft, DpadRight, A };
enum class PadAxis { LeftX, LeftY };  // -32768 to 32767; positive is right and down

struct KeyTransition {
  int vk;
  bool down;
  friend bool operator==(const KeyTransition&, const KeyTransition&) = default;
};

// Turns controller input into arrow and space key transitions. A key is down
// while any control of any controller holds it, so a second control on the
// same key is no second press.
class ControllerKeys {
 public:
  // Past half the stick's travel a direction goes down; it comes up again
  // only back inside 40%, so a stick resting near the line doesn't chatter.
  static constexpr int kPressAt = 16384;
  static constexpr int kReleaseBelow = 13107;

  std::vector<KeyTransition> Button(int controller, PadButton button, bool down);
  std::vector<KeyTransition> Axis(int controller, PadAxis axis, int value);
  // The controller is gone: whatever it held comes up.
  std::vector<KeyTransition> Remove(int controller);

 private:
  // Each control that can hold a key: the five buttons, then the stick's
  // four directions.
  using Held = std::bitset<9>;

  std::bitset<256> DownKeys() const;
  template <typename Change>
  std::vector<KeyTransition> Transitions(Change change);

  std::map<int, Held> held_;
};

// Hands the transitions, in order, to the runtime as key events.
void SendKeys(const std::vector<KeyTransition>& transitions, EventSink& sink);

}  // namespace rt
