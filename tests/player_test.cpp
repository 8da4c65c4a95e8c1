#include "game_fixture.h"
#include "runtime/core/key_state.h"

namespace {

struct MoveCase {
  const char* what;
  int x, y;
  int vk;
  int expected_x, expected_y;
  Direction facing;
  friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }
};

class PlayerMoveTest : public GameTest, public ::testing::WithParamInterface<MoveCase> {};

// One key through the main loop; an edge or a tank turns the tank on the spot.
TEST_P(PlayerMoveTest, StepsOrTurns) {
  const MoveCase& c = GetParam();
  host.PressAt(100, c.vk);
  host.StopAt(300);
  Run([&](MainFrm& frm) {
    StartQuietGame(frm);
    ClearEnemies(frm);
    PlaceEnemy(frm, 1, 8, 7, Direction::Up);  // a blocker beside (7, 7)
    frm.XY_to_Num(7, 13);
    frm.PicDel(frm.CellNum);
    frm.TankData[0].X = c.x;
    frm.TankData[0].Y = c.y;
    frm.MainLoop();
  }, Ending::ProgramEnds);
  const MainFrm& frm = MainFrm::Instance();
  EXPECT_EQ(frm.TankData[0].X, c.expected_x) << c.what;
  EXPECT_EQ(frm.TankData[0].Y, c.expected_y) << c.what;
  EXPECT_EQ(frm.TankData[0].facing, c.facing) << c.what;
  const rt::Image* pictures[] = {nullptr, &frm.TankUpImg, &frm.TankDownImg, &frm.TankLeftImg, &frm.TankRightImg};
  const int cell = c.expected_x + 15 * c.expected_y;
  EXPECT_EQ(frm.CharImg[cell].Picture.get(), pictures[static_cast<int>(c.facing)]->Picture.get()) << c.what;
  if (cell != c.x + 15 * c.y) {
    EXPECT_TRUE(frm.CharImg[c.x + 15 * c.y].Picture.get().empty()) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, PlayerMoveTest,
                         ::testing::Values(MoveCase{"up a row", 7, 13, rt::VK_UP, 7, 12, Direction::Up},
                                           MoveCase{"up at the top row", 5, 0, rt::VK_UP, 5, 0, Direction::Up},
                                           MoveCase{"down at the bottom row", 5, 14, rt::VK_DOWN, 5, 14, Direction::Down},
                                           MoveCase{"left at the left column", 0, 5, rt::VK_LEFT, 0, 5, Direction::Left},
                                           MoveCase{"right at the right column", 14, 5, rt::VK_RIGHT, 14, 5, Direction::Right},
                                           MoveCase{"left along a row", 3, 0, rt::VK_LEFT, 2, 0, Direction::Left},
                                           MoveCase{"into an enemy", 7, 7, rt::VK_RIGHT, 7, 7, Direction::Right}));

TEST_F(GameTest, ThreeShellsFlyAtOnceAndAFourthIsRefused) {
  for (int i = 0; i < 4; ++i) host.PressAt(100 + 200 * i, rt::VK_SPACE);
  host.StopAt(1000);
  Run([](MainFrm& frm) {
    StartQuietGame(frm);
    frm.MainLoop();
  }, Ending::ProgramEnds);
  const MainFrm& frm = MainFrm::Instance();
  for (const ShotRow& shot : frm.PlayerShotData) {
    EXPECT_TRUE(shot.flag);
    EXPECT_EQ(shot.X, 7);
    EXPECT_EQ(shot.Y, 13);
    EXPECT_EQ(shot.dir, Direction::Up);
  }
}

TEST_F(GameTest, ClearingStageOneAtFortyPointsGivesStageTwoAndTwoHundredForty) {
  std::vector<std::string> banners;
  struct Watch final : rt::Observer {
    std::vector<std::string>* banners;
    void AfterDoEvents() override {
      const MainFrm& frm = MainFrm::Instance();
      const std::string caption = frm.TextLbl.Caption;
      if (frm.TextLbl.Visible && (banners->empty() || banners->back() != caption)) banners->push_back(caption);
    }
  } watch;
  watch.banners = &banners;
  host.StopAt(4500);
  rt::RunProgram(host, [] {
    MainFrm& frm = MainFrm::Instance();
    frm.Show();
    StartQuietGame(frm);
    ClearEnemies(frm);
    設定ファイル::Score = 40;
    frm.MainLoop();
  }, &watch);
  EXPECT_EQ(設定ファイル::Stage, 2);
  EXPECT_EQ(設定ファイル::Score, 240);
  ASSERT_EQ(banners.size(), 2u);
  EXPECT_EQ(banners[0], "Congraturation!\r\n\r\nStage 1 Clear");
  EXPECT_EQ(banners[1].substr(0, 9), "Stage 2\r\n");
  int enemies = 0;
  for (int row = 1; row <= 100; ++row) enemies += MainFrm::Instance().TankData[static_cast<std::size_t>(row)].flag;
  EXPECT_GE(enemies, 4);
}

TEST_F(GameTest, AnEnemyAboveRow100DoesNotHoldUpTheClear) {
  host.StopAt(200);
  Run([](MainFrm& frm) {
    StartQuietGame(frm);
    ClearEnemies(frm);
    frm.TankData[150] = {1, 3, 3, Direction::Up, 0};
    frm.MainLoop();
  }, Ending::ProgramEnds);
  EXPECT_EQ(設定ファイル::Stage, 2);
}

}  // namespace
