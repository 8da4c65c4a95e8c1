#include "game_fixture.h"

namespace {

struct FlightCase {
  const char* what;
  int x, y;
  Direction dir;
  int ticks;
  bool still_flying;
  friend void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.what; }
};

class ShellFlightTest : public GameTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(ShellFlightTest, LeavesThePlayAreaAtItsEdges) {
  const FlightCase& c = GetParam();
  Run([&](MainFrm& frm) {
    StartQuietGame(frm);
    ClearEnemies(frm);
    frm.PlayerShotData[0] = {true, c.x, c.y, c.dir};
    frm.EnemyShotData[7] = {true, c.x, c.y, c.dir};
    for (int i = 0; i < c.ticks; ++i) frm.Timer1_Timer();
    EXPECT_EQ(frm.PlayerShotData[0].flag, c.still_flying) << c.what;
    EXPECT_EQ(frm.BallImg[0].Visible.get(), c.still_flying) << c.what;
    EXPECT_EQ(frm.EnemyShotData[7].flag, c.still_flying) << c.what;
    EXPECT_EQ(frm.EnBallImg[7].Visible.get(), c.still_flying) << c.what;
    if (c.still_flying) {
      EXPECT_EQ(frm.BallImg[0].Left, frm.PlayerShotData[0].X * 495 + 60);
      EXPECT_EQ(frm.BallImg[0].Top, frm.PlayerShotData[0].Y * 495 + 360);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Edges, ShellFlightTest,
                         ::testing::Values(FlightCase{"column -1", 0, 5, Direction::Left, 1, false},
                                           FlightCase{"column 15", 14, 5, Direction::Right, 1, false},
                                           FlightCase{"row -1", 5, 0, Direction::Up, 1, false},
                                           FlightCase{"row 15 is still drawn", 5, 14, Direction::Down, 1, true},
                                           FlightCase{"row 16", 5, 14, Direction::Down, 2, false},
                                           FlightCase{"mid-board", 5, 5, Direction::Right, 3, true}));

TEST_F(GameTest, OneShellDestroysEveryEnemyOnItsCell) {
  Run([](MainFrm& frm) {
    StartQuietGame(frm);
    ClearEnemies(frm);
    PlaceEnemy(frm, 1, 7, 10, Direction::Up);
    PlaceEnemy(frm, 2, 7, 10, Direction::Down, 1);
    frm.PlayerShotData[1] = {true, 7, 11, Direction::Up};
    const std::int64_t start = rt::Clock();
    frm.Timer1_Timer();
    EXPECT_GT(rt::Clock() - start, 200) << "an explosion pause for each";
    EXPECT_EQ(frm.TankData[1].flag, 0);
    EXPECT_EQ(frm.TankData[2].flag, 0);
    EXPECT_EQ(frm.TankData[1].X, 7) << "a freed row keeps its cell";
    EXPECT_EQ(設定ファイル::Score, 20);
    EXPECT_FALSE(frm.PlayerShotData[1].flag);
    EXPECT_FALSE(frm.BallImg[1].Visible);
    EXPECT_FALSE(frm.BakuhaImg.Visible);
    EXPECT_TRUE(frm.CharImg[7 + 15 * 10].Picture.get().empty());
  });
}

TEST_F(GameTest, AHitCostsThirtyPointsAndALife) {
  Run([](MainFrm& frm) {
    StartQuietGame(frm);
    frm.EnemyShotData[3] = {true, 7, 12, Direction::Down};
    frm.Timer1_Timer();
    frm.CaptionRefresh();
    EXPECT_EQ(設定ファイル::Life, 2);
    EXPECT_EQ(設定ファイル::Score, -30);
    EXPECT_EQ(frm.ScoreLbl.Caption.get(), "-30");
    EXPECT_FALSE(frm.EnemyShotData[3].flag);
    EXPECT_EQ(frm.TankData[0].flag, 1);
  });
}

TEST_F(GameTest, TwoShellsInOneTickWithTwoLivesEndTheGame) {
  host.ClickAt(30000, "Dialog", 4700, 5900);  // End in the ranking window
  Run([](MainFrm& frm) {
    StartQuietGame(frm);
    ClearEnemies(frm);  // nobody fires while the ranking window is up
    設定ファイル::Life = 2;
    frm.EnemyShotData[0] = {true, 7, 12, Direction::Down};
    frm.EnemyShotData[1] = {true, 6, 13, Direction::Right};
    frm.EnemyShotData[5] = {true, 0, 0, Direction::Right};
    frm.Timer1_Timer();
    ADD_FAILURE() << "End in the ranking window ends the program";
  }, Ending::ProgramEnds);
  const MainFrm& frm = MainFrm::Instance();
  EXPECT_EQ(設定ファイル::Score, -60);
  EXPECT_EQ(設定ファイル::Life, 0);
  EXPECT_FALSE(frm.EnemyShotData[5].flag);
  EXPECT_EQ(frm.EnemyShotData[5].X, 0) << "cleared without being moved";
  EXPECT_EQ(frm.TankData[0].flag, 0);
  EXPECT_EQ(frm.TankData[0].X, 7) << "the player's last cell stays";
  EXPECT_EQ(API定義::EndFlag, 1);
  EXPECT_TRUE(std::filesystem::exists(Folder() / "save.ini")) << "End saves the ranking";
  EXPECT_EQ(frm.State(), rt::FormState::Unloaded);
}

TEST_F(GameTest, ReStartInTheRankingWindowPlaysOnWithoutABanner) {
  host.ClickAt(30000, "Dialog", 1200, 5900);  // ReStart
  bool restarted_from_inside_the_tick = false;
  Run([&](MainFrm& frm) {
    StartQuietGame(frm);
    設定ファイル::Life = 1;
    設定ファイル::Score = 0;
    frm.EnemyShotData[0] = {true, 7, 12, Direction::Down};
    frm.Timer1_Timer();
    restarted_from_inside_the_tick = true;
  });
  ASSERT_TRUE(restarted_from_inside_the_tick);
  const MainFrm& frm = MainFrm::Instance();
  EXPECT_EQ(設定ファイル::Life, 3);
  EXPECT_EQ(設定ファイル::Stage, 1);
  EXPECT_EQ(設定ファイル::Score, 0);
  EXPECT_EQ(frm.TankData[0].flag, 1);
  EXPECT_TRUE(frm.IsShown());
  EXPECT_FALSE(frm.TextLbl.Visible);
  EXPECT_TRUE(frm.Timer1.Enabled) << "the game-over banner left the timers running";
  EXPECT_EQ(API定義::EndFlag, 0);
  EXPECT_EQ(Dialog::Instance().State(), rt::FormState::Unloaded);
}

}  // namespace
