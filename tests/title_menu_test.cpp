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
