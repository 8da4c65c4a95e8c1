#include <vector>

#include "api/time_wait.h"
#include "game_fixture.h"
#include "main/startup.h"
#include "runtime/core/key_state.h"

namespace {

struct CursorSpot {
  int left, top;
  friend bool operator==(const CursorSpot&, const CursorSpot&) = default;
};

// Runs the program with these timed key presses, noting the cursor at each mark.
class TitleMenuTest : public GameTest {
 protected:
  int RunMenu(const std::vector<std::pair<int, int>>& presses, const std::vector<int>& marks,
              std::vector<CursorSpot>& spots, std::vector<int>& selections) {
    for (auto [at, vk] : presses) host.PressAt(at, vk);
    struct Watch final : rt::Observer {
      std::vector<int> marks;
      std::vector<CursorSpot>* spots;
      std::vector<int>* selections;
      void AfterDoEvents() override {
        while (!marks.empty() && rt::Clock() >= marks.front()) {
          const MainFrm& frm = MainFrm::Instance();
          spots->push_back({frm.CircleImg.Left, frm.CircleImg.Top});
          selections->push_back(API定義::MenuSelect);
          marks.erase(marks.begin());
        }
      }
    } watch;
    watch.marks = marks;
    watch.spots = &spots;
    watch.selections = &selections;
    return rt::RunProgram(host, API定義::Main, &watch);
  }
};

TEST_F(TitleMenuTest, MovesWithinItsThreeItemsAndEndsOnEnd) {
  using rt::VK_DOWN, rt::VK_UP;
  std::vector<CursorSpot> spots;
  std::vector<int> selections;
  const int status = RunMenu({{100, VK_UP}, {300, VK_DOWN}, {500, VK_DOWN}, {700, VK_DOWN}, {900, VK_UP},
                              {1100, VK_UP}, {1300, VK_DOWN}, {1500, VK_DOWN}, {1700, rt::VK_SPACE}},
                             {50, 200, 400, 600, 800, 1000, 1200}, spots, selections);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(selections, (std::vector<int>{0, 0, 1, 2, 2, 1, 0}));
  EXPECT_EQ(spots, (std::vector<CursorSpot>{{3400, 4900},
                                            {3400, 4900},  // up on the first item moves nothing
                                            {3400, 5650},
                                            {3400, 6400},
                                            {3400, 6400},  // down on the last item moves nothing
                                            {3400, 5650},
                                            {3400, 4970}}));
  EXPECT_FALSE(MainFrm::Instance().Timer1.Enabled);
  EXPECT_FALSE(MainFrm::Instance().Timer2.Enabled);
}

TEST_F(TitleMenuTest, SpaceReadsTheRankingFirstEvenOnEnd) {
  std::vector<CursorSpot> spots;
  std::vector<int> selections;
  RunMenu({{100, rt::VK_DOWN}, {200, rt::VK_DOWN}, {300, rt::VK_SPACE}}, {}, spots, selections);
  EXPECT_EQ(設定ファイル::DisplayText(設定ファイル::RankTable(設定ファイル::kName, 0)), "Pell");
  EXPECT_EQ(設定ファイル::DisplayText(設定ファイル::RankTable(設定ファイル::kScore, 9)), "500");
}

// Each change of the selection with its time, and how many pumps ran.
struct MenuLog final : rt::Observer {
  std::vector<std::pair<std::int64_t, int>> moves;
  int pumps = 0;
  void AfterDoEvents() override {
    ++pumps;
    if (moves.empty() ? API定義::MenuSelect != 0 : moves.back().second != API定義::MenuSelect) {
      moves.emplace_back(rt::Clock(), API定義::MenuSelect);
    }
  }
};

TEST_F(GameTest, TitleSleepsUntilAKeyAndReadsUnreadPressesOnTheNextPolls) {
  // Down and Up at once: Down has priority, and Up's press is read by the
  // poll 2 ms later. A lone release wakes the menu but moves nothing; a
  // press is read as it arrives.
  host.KeyDownAt(60000, rt::VK_DOWN);
  host.KeyDownAt(60000, rt::VK_UP);
  host.KeyUpAt(60080, rt::VK_DOWN);
  host.KeyUpAt(60080, rt::VK_UP);
  host.PressAt(90001, rt::VK_DOWN);
  host.StopAt(120000);
  MenuLog log;
  rt::RunProgram(host, API定義::Main, &log);
  EXPECT_EQ(log.moves, (std::vector<std::pair<std::int64_t, int>>{{60000, 1}, {60002, 0}, {90001, 1}}));
  // Two idle minutes take a few pumps around each input, not one every 2 ms.
  EXPECT_LT(log.pumps, 30);
}

TEST_F(GameTest, TimeWaitAlwaysPumpsAndLastsLongerThanAsked) {
  int ticks = 0;
  rt::Timer probe{1, [&] { ++ticks; }};
  Run([&](MainFrm& frm) {
    frm.Timer1.Enabled = frm.Timer2.Enabled = false;
    rt::IdleUntil(1);
    API定義::TimeWait(0);  // the due tick runs although no time is asked for
    EXPECT_GE(ticks, 1);
    const std::int64_t start = rt::Clock();
    API定義::TimeWait(1);
    EXPECT_GE(rt::Clock() - start, 2);
    probe.Enabled = false;
    const std::int64_t long_start = rt::Clock();
    API定義::TimeWait(50);
    EXPECT_EQ(rt::Clock() - long_start, 51);
  });
}

}  // namespace
