#include <string>
#include <vector>

#include "game_fixture.h"
#include "runtime/core/controller_keys.h"
#include "runtime/core/key_state.h"

namespace {

using rt::PadAxis, rt::PadButton, rt::KeyTransition;
using rt::VK_DOWN, rt::VK_LEFT, rt::VK_RIGHT, rt::VK_SPACE, rt::VK_UP;

// One thing a controller does.
struct PadInput {
  enum class Kind { Button, Axis, Unplug } kind;
  int control;  // button or axis
  int value;    // button down (1) or up (0), or axis position
  int controller;
};

PadInput Press(PadButton button, int controller = 0) {
  return {PadInput::Kind::Button, static_cast<int>(button), 1, controller};
}
PadInput Release(PadButton button, int controller = 0) {
  return {PadInput::Kind::Button, static_cast<int>(button), 0, controller};
}
PadInput Stick(PadAxis axis, int value, int controller = 0) {
  return {PadInput::Kind::Axis, static_cast<int>(axis), value, controller};
}
PadInput Unplug(int controller) { return {PadInput::Kind::Unplug, 0, 0, controller}; }

KeyTransition Down(int vk) { return {vk, true}; }
KeyTransition Up(int vk) { return {vk, false}; }

// ---- The translation alone ----

struct Step {
  PadInput input;
  std::vector<KeyTransition> expected;
};

struct TranslationCase {
  const char* what;
  std::vector<Step> steps;
  friend void PrintTo(const TranslationCase& c, std::ostream* os) { *os << c.what; }
};

class ControllerKeysTest : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(ControllerKeysTest, TurnsControlsIntoKeyTransitions) {
  const TranslationCase& c = GetParam();
  rt::ControllerKeys keys;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const PadInput& in = c.steps[i].input;
    std::vector<KeyTransition> got;
    switch (in.kind) {
      case PadInput::Kind::Button:
        got = keys.Button(in.controller, static_cast<PadButton>(in.control), in.value != 0);
        break;
      case PadInput::Kind::Axis: got = keys.Axis(in.controller, static_cast<PadAxis>(in.control), in.value); break;
      case PadInput::Kind::Unplug: got = keys.Remove(in.controller); break;
    }
    EXPECT_EQ(got, c.steps[i].expected) << c.what << ", step " << i;
  }
}

constexpr int kPress = rt::ControllerKeys::kPressAt;
constexpr int kRelease = rt::ControllerKeys::kReleaseBelow;

INSTANTIATE_TEST_SUITE_P(
    Translations, ControllerKeysTest,
    ::testing::Values(
        TranslationCase{"d-pad and A are the arrows and space",
                        {{Press(PadButton::DpadUp), {Down(VK_UP)}},
                         {Press(PadButton::DpadDown), {Down(VK_DOWN)}},
                         {Press(PadButton::DpadLeft), {Down(VK_LEFT)}},
                         {Press(PadButton::DpadRight), {Down(VK_RIGHT)}},
                         {Press(PadButton::A), {Down(VK_SPACE)}},
                         {Release(PadButton::DpadUp), {Up(VK_UP)}},
                         {Release(PadButton::A), {Up(VK_SPACE)}}}},
        TranslationCase{"a button reported down twice is one press",
                        {{Press(PadButton::A), {Down(VK_SPACE)}},
                         {Press(PadButton::A), {}},
                         {Release(PadButton::A), {Up(VK_SPACE)}}}},
        TranslationCase{"stick right: down at half travel, up only back inside the release line",
                        {{Stick(PadAxis::LeftX, kPress - 1), {}},
                         {Stick(PadAxis::LeftX, kPress), {Down(VK_RIGHT)}},
                         {Stick(PadAxis::LeftX, kRelease), {}},
                         {Stick(PadAxis::LeftX, kRelease - 1), {Up(VK_RIGHT)}},
                         {Stick(PadAxis::LeftX, kPress - 1), {}}}},
        TranslationCase{"stick left, the same lines mirrored",
                        {{Stick(PadAxis::LeftX, -kPress), {Down(VK_LEFT)}},
                         {Stick(PadAxis::LeftX, -kRelease), {}},
                         {Stick(PadAxis::LeftX, -kRelease + 1), {Up(VK_LEFT)}},
                         {Stick(PadAxis::LeftX, -32768), {Down(VK_LEFT)}}}},
        TranslationCase{"noise about the press line does not chatter",
                        {{Stick(PadAxis::LeftX, kPress + 100), {Down(VK_RIGHT)}},
                         {Stick(PadAxis::LeftX, kPress - 100), {}},
                         {Stick(PadAxis::LeftX, kPress + 100), {}},
                         {Stick(PadAxis::LeftX, kPress - 100), {}}}},
        TranslationCase{"stick vertical: up is negative, down positive",
                        {{Stick(PadAxis::LeftY, -20000), {Down(VK_UP)}},
                         {Stick(PadAxis::LeftY, 0), {Up(VK_UP)}},
                         {Stick(PadAxis::LeftY, 20000), {Down(VK_DOWN)}}}},
        TranslationCase{"flung across: the old side lets go before the new one goes down",
                        {{Stick(PadAxis::LeftX, -32768), {Down(VK_LEFT)}},
                         {Stick(PadAxis::LeftX, 32767), {Up(VK_LEFT), Down(VK_RIGHT)}},
                         {Stick(PadAxis::LeftY, 32767), {Down(VK_DOWN)}},
                         {Stick(PadAxis::LeftY, -32768), {Up(VK_DOWN), Down(VK_UP)}}}},
        TranslationCase{"across into the other side's hysteresis band only lets go",
                        {{Stick(PadAxis::LeftX, -20000), {Down(VK_LEFT)}},
                         {Stick(PadAxis::LeftX, kRelease + 500), {Up(VK_LEFT)}}}},
        TranslationCase{"a diagonal holds two arrows",
                        {{Stick(PadAxis::LeftX, 20000), {Down(VK_RIGHT)}},
                         {Stick(PadAxis::LeftY, 20000), {Down(VK_DOWN)}},
                         {Stick(PadAxis::LeftX, 0), {Up(VK_RIGHT)}}}},
        TranslationCase{"opposite d-pad buttons are held independently",
                        {{Press(PadButton::DpadLeft), {Down(VK_LEFT)}},
                         {Press(PadButton::DpadRight), {Down(VK_RIGHT)}},
                         {Release(PadButton::DpadLeft), {Up(VK_LEFT)}}}},
        TranslationCase{"d-pad and stick on one arrow: down with the first, up with the last",
                        {{Press(PadButton::DpadLeft), {Down(VK_LEFT)}},
                         {Stick(PadAxis::LeftX, -20000), {}},
                         {Release(PadButton::DpadLeft), {}},
                         {Stick(PadAxis::LeftX, 0), {Up(VK_LEFT)}}}},
        TranslationCase{"two controllers on one arrow: one press",
                        {{Press(PadButton::DpadUp, 0), {Down(VK_UP)}},
                         {Press(PadButton::DpadUp, 1), {}},
                         {Release(PadButton::DpadUp, 0), {}},
                         {Release(PadButton::DpadUp, 1), {Up(VK_UP)}}}},
        TranslationCase{"each controller's stick has its own hysteresis",
                        {{Stick(PadAxis::LeftX, 20000, 0), {Down(VK_RIGHT)}},
                         {Stick(PadAxis::LeftX, kPress - 1, 1), {}},
                         {Stick(PadAxis::LeftX, kPress - 1, 0), {}},
                         {Stick(PadAxis::LeftX, 0, 0), {Up(VK_RIGHT)}}}},
        TranslationCase{"an unplugged controller lets go of what it held, and only that",
                        {{Press(PadButton::DpadLeft, 0), {Down(VK_LEFT)}},
                         {Press(PadButton::A, 0), {Down(VK_SPACE)}},
                         {Press(PadButton::A, 1), {}},
                         {Unplug(0), {Up(VK_LEFT)}},
                         {Unplug(1), {Up(VK_SPACE)}},
                         {Unplug(1), {}}}}));

// ---- Through the game's poll ----

struct TimedInput {
  int at;
  PadInput input;
};

struct PadPollCase {
  const char* what;
  std::vector<TimedInput> events;
  std::vector<int> poll_times;
  std::vector<std::string> expected;
  friend void PrintTo(const PadPollCase& c, std::ostream* os) { *os << c.what; }
};

class ControllerGetKeyTest : public GameTest, public ::testing::WithParamInterface<PadPollCase> {};

TEST_P(ControllerGetKeyTest, ReportsEachNewPressOnceAsTheKeyboardDoes) {
  const PadPollCase& c = GetParam();
  for (const auto& [at, in] : c.events) {
    if (in.kind == PadInput::Kind::Button) {
      host.ControllerButtonAt(at, static_cast<PadButton>(in.control), in.value != 0, in.controller);
    } else {
      host.ControllerAxisAt(at, static_cast<PadAxis>(in.control), in.value, in.controller);
    }
  }
  EXPECT_EQ(PollKeysAt(c.poll_times), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Polls, ControllerGetKeyTest,
    ::testing::Values(
        PadPollCase{"d-pad down beats d-pad up; up follows while still held",
                    {{10, Press(PadButton::DpadUp)}, {11, Press(PadButton::DpadDown)}},
                    {20, 30, 40},
                    {"down", "up", ""}},
        PadPollCase{"A held across polls counts once",
                    {{10, Press(PadButton::A)}},
                    {20, 30, 40},
                    {"space", "", ""}},
        PadPollCase{"A pressed again after a release counts again",
                    {{10, Press(PadButton::A)}, {22, Release(PadButton::A)}, {25, Press(PadButton::A)}},
                    {20, 30},
                    {"space", "space"}},
        PadPollCase{"a d-pad tap released between polls is lost",
                    {{10, Press(PadButton::DpadLeft)}, {12, Release(PadButton::DpadLeft)}},
                    {20, 30},
                    {"", ""}},
        PadPollCase{"an arrow beats A; space follows while A is held",
                    {{10, Press(PadButton::A)}, {10, Press(PadButton::DpadRight)}},
                    {20, 30},
                    {"right", "space"}},
        PadPollCase{"stick past the line, held, back inside and out again",
                    {{10, Stick(PadAxis::LeftX, 30000)},
                     {25, Stick(PadAxis::LeftX, 0)},
                     {35, Stick(PadAxis::LeftX, 30000)}},
                    {20, 30, 40, 50},
                    {"right", "", "right", ""}},
        PadPollCase{"a stick wavering about the line is one press",
                    {{10, Stick(PadAxis::LeftX, -17000)},
                     {25, Stick(PadAxis::LeftX, -15000)},
                     {35, Stick(PadAxis::LeftX, -17000)}},
                    {20, 30, 40},
                    {"left", "", ""}},
        PadPollCase{"stick up, then straight down",
                    {{10, Stick(PadAxis::LeftY, -32768)}, {25, Stick(PadAxis::LeftY, 32767)}},
                    {20, 30},
                    {"up", "down"}},
        PadPollCase{"flung across between polls: the side it left is not reported",
                    {{10, Stick(PadAxis::LeftX, -32768)}, {12, Stick(PadAxis::LeftX, 32767)}},
                    {20, 30},
                    {"right", ""}},
        PadPollCase{"a diagonal: both arrows, in the poll's order",
                    {{10, Stick(PadAxis::LeftX, 30000)}, {10, Stick(PadAxis::LeftY, 30000)}},
                    {20, 30, 40},
                    {"down", "right", ""}},
        PadPollCase{"a second controller on a held arrow is no new press",
                    {{10, Press(PadButton::DpadUp, 0)}, {25, Press(PadButton::DpadUp, 1)}},
                    {20, 30},
                    {"up", ""}}));

}  // namespace
