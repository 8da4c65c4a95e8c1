#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/key_state.h"
#include "runtime/core/logical_clock.h"

namespace {

// A host in real time whose clock the test moves: each wait sleeps to its
// deadline, or to the next key that comes, and wakes `lateness` ms after.
class RealTimeHost final : public rt::EventSource, public rt::DialogHost {
 public:
  std::int64_t Now() override { return now; }
  void Poll(rt::EventSink& sink) override {
    while (!keys.empty() && keys.begin()->first <= now) {
      sink.KeyDown(keys.begin()->second);
      keys.erase(keys.begin());
    }
  }
  void WaitUntil(std::int64_t deadline) override {
    std::int64_t wake = keys.empty() ? deadline : std::min(deadline, keys.begin()->first);
    if (box_open && answer_at) wake = std::min(wake, *answer_at);
    ASSERT_NE(wake, rt::kNoDeadline) << "a wait for nothing would never end";
    now = std::max(now, wake + lateness);
  }
  void OpenInputBox(const rt::InputBoxRequest&) override { box_open = true; }
  std::optional<std::string> TakeInputBoxAnswer() override {
    if (!box_open || !answer_at || *answer_at > now) return std::nullopt;
    box_open = false;
    return "Ann";
  }

  std::int64_t now = 5000;  // the real clock does not start at the program's 0
  std::int64_t lateness = 0;
  std::multimap<std::int64_t, int> keys;  // real time, key
  bool box_open = false;
  std::optional<std::int64_t> answer_at;
};

struct KeyLog final : rt::EventSink {
  void KeyDown(int vk) override { keys.push_back(vk); }
  void KeyUp(int) override {}
  void FocusLost() override {}
  void MouseDown(rt::Form&, int, float, float) override {}
  void MouseMove(rt::Form&, float, float) override {}
  void MouseUp(rt::Form&, int, float, float) override {}
  void CloseRequested(rt::Form&) override {}
  void FocusGained(rt::Form&) override {}
  void EndRequested() override {}
  std::vector<int> keys;
};

TEST(LogicalClock, WaitsEndAtTheirDeadlineHoweverLateTheHostWakes) {
  RealTimeHost real;
  rt::LogicalClock clock(real, real);
  real.lateness = 7;
  for (int pass = 1; pass <= 20; ++pass) {
    clock.WaitUntil(clock.Now() + 50);
    ASSERT_EQ(clock.Now(), pass * 50);
  }
  // Late wakes do not add up: the real clock is only one wake's lateness ahead.
  EXPECT_LE(real.now - 5000 - clock.Now(), 7);
}

TEST(LogicalClock, InputIsStampedWhenTakenInAndReachesOnlyTheNextPoll) {
  RealTimeHost real;
  rt::LogicalClock clock(real, real);
  KeyLog log;
  real.keys.emplace(5030, rt::VK_UP);  // arrives during a wait
  clock.WaitUntil(100);
  EXPECT_EQ(clock.Now(), 30);
  EXPECT_TRUE(log.keys.empty());
  clock.Poll(log);
  EXPECT_EQ(log.keys, std::vector<int>{rt::VK_UP});

  // Arrives while the program works: later polls at that time do not see it.
  real.now = 5030;
  real.keys.emplace(5030, rt::VK_SPACE);
  clock.Poll(log);
  EXPECT_EQ(log.keys.size(), 1u);
  clock.WaitUntil(100);
  EXPECT_EQ(clock.Now(), 31) << "taken in by the next wait, a millisecond on";
  clock.Poll(log);
  EXPECT_EQ(log.keys.back(), rt::VK_SPACE);

  // A wait whose deadline has passed takes nothing in.
  real.keys.emplace(5031, rt::VK_DOWN);
  clock.WaitUntil(31);
  clock.Poll(log);
  EXPECT_EQ(log.keys.size(), 2u);
}

TEST(LogicalClock, GivesUpALongLagInsteadOfRacingThroughIt) {
  RealTimeHost real;
  rt::LogicalClock clock(real, real);
  clock.WaitUntil(50);
  real.now += 60'000;  // the machine slept a minute
  clock.WaitUntil(100);
  EXPECT_EQ(clock.Now(), 100);
  clock.WaitUntil(150);
  EXPECT_EQ(clock.Now(), 150);
  EXPECT_EQ(real.now - 5000 - 60'000, 150 - 50) << "the next pass sleeps its whole 50 ms again";
  EXPECT_EQ(clock.RealTimeOf(150), real.now) << "the real clock's reading of the clock moves on by the lag";
}

TEST(LogicalClock, TheNameBoxAnswerIsTakenInByAWait) {
  RealTimeHost real;
  rt::LogicalClock clock(real, real);
  clock.OpenInputBox({"What's your Name?", "Rank In!", "UnKnown"});
  real.answer_at = 5400;
  clock.WaitUntil(1000);
  EXPECT_EQ(clock.Now(), 400);
  EXPECT_EQ(clock.TakeInputBoxAnswer(), "Ann");
  EXPECT_FALSE(clock.TakeInputBoxAnswer());

  // Answered while the program works: it waits for the next wait.
  clock.OpenInputBox({"What's your Name?", "Rank In!", "UnKnown"});
  real.box_open = true;
  real.now = 5500;
  EXPECT_FALSE(clock.TakeInputBoxAnswer());
  clock.WaitUntil(1000);
  EXPECT_EQ(clock.Now(), 500);
  EXPECT_EQ(clock.TakeInputBoxAnswer(), "Ann");
}

}  // namespace
