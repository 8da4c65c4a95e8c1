#include <string>
#include <vector>

#include "game_fixture.h"
#include "runtime/core/key_state.h"

namespace {

struct KeyEvent {
  int at;
  int vk;
  bool down;
};

struct PollCase {
  const char* what;
  std::vector<KeyEvent> events;
  std::vector<int> poll_times;
  std::vector<std::string> expected;
  friend void PrintTo(const PollCase& c, std::ostream* os) { *os << c.what; }
};

class GetKeyTest : public GameTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(GetKeyTest, ReportsEachNewPressOnceInPriorityOrder) {
  const PollCase& c = GetParam();
  for (const KeyEvent& e : c.events) {
    if (e.down) host.KeyDownAt(e.at, e.vk);
    else host.KeyUpAt(e.at, e.vk);
  }
  EXPECT_EQ(PollKeysAt(c.poll_times), c.expected) << c.what;
}

using rt::VK_DOWN, rt::VK_LEFT, rt::VK_RIGHT, rt::VK_SPACE, rt::VK_UP;

INSTANTIATE_TEST_SUITE_P(
    Polls, GetKeyTest,
    ::testing::Values(
        PollCase{"down beats up; up follows while still held",
                 {{10, VK_UP, true}, {11, VK_DOWN, true}},
                 {20, 30, 40},
                 {"down", "up", ""}},
        PollCase{"a held key counts once per reported press",
                 {{10, VK_LEFT, true}},
                 {20, 30, 40},
                 {"left", "", ""}},
        PollCase{"auto-repeat is a new press",
                 {{10, VK_RIGHT, true}, {25, VK_RIGHT, true}},
                 {20, 30, 40},
                 {"right", "right", ""}},
        PollCase{"pressed and released between polls is lost",
                 {{10, VK_UP, true}, {12, VK_UP, false}},
                 {20, 30},
                 {"", ""}},
        PollCase{"an arrow beats space; space follows while held",
                 {{10, VK_SPACE, true}, {10, VK_RIGHT, true}},
                 {20, 30},
                 {"right", "space"}},
        PollCase{"space released before its turn is lost",
                 {{10, VK_SPACE, true}, {10, VK_DOWN, true}, {25, VK_SPACE, false}},
                 {20, 30},
                 {"down", ""}},
        PollCase{"order down, left, right, up, space",
                 {{10, VK_SPACE, true}, {10, VK_UP, true}, {10, VK_RIGHT, true}, {10, VK_LEFT, true},
                  {10, VK_DOWN, true}},
                 {20, 21, 22, 23, 24, 25},
                 {"down", "left", "right", "up", "space", ""}}));

TEST_F(GameTest, GetKeyYieldsOnlyWhenAKeyCounted) {
  host.KeyDownAt(0, rt::VK_UP);
  int ticks = 0;
  rt::Timer probe{1, [&] { ++ticks; }};
  Run([&](MainFrm& frm) {
    frm.Timer1.Enabled = frm.Timer2.Enabled = false;
    rt::IdleUntil(5);
    // The press arrives with the first poll's events only if GetKey pumps.
    EXPECT_EQ(frm.GetKey(), "");
    EXPECT_EQ(ticks, 0);
    rt::DoEvents();
    const int before = ticks;
    rt::IdleUntil(10);
    EXPECT_EQ(frm.GetKey(), "up");
    EXPECT_EQ(ticks, before + 1);
  });
}

}  // namespace
