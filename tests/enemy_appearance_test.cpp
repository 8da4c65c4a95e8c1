#include <set>

#include "game_fixture.h"
#include "runtime/core/random_source.h"

namespace {

TEST_F(GameTest, EnemiesNeverAppearOnTakenCellsOrTheLastRowOrColumn) {
  Run([](MainFrm& frm) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      rt::Randomize(seed);
      StartQuietGame(frm);
      // Fill most rows: every placement must find a free, allowed cell.
      for (int i = 0; i < 98; ++i) frm.EnemyShow();
      std::set<std::pair<int, int>> cells{{frm.TankData[0].X, frm.TankData[0].Y}};
      for (int row = 1; row <= 100; ++row) {
        const TankRow& tank = frm.TankData[static_cast<std::size_t>(row)];
        ASSERT_EQ(tank.flag, 1) << "row " << row;
        EXPECT_LT(tank.X, 14);
        EXPECT_LT(tank.Y, 14);
        EXPECT_TRUE(cells.insert({tank.X, tank.Y}).second) << "two tanks on " << tank.X << "," << tank.Y;
      }
    }
  });
}

TEST_F(GameTest, NeverUsedRowsBarTheTopLeftCell) {
  Run([](MainFrm& frm) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      rt::Randomize(seed);
      StartQuietGame(frm);
      for (int row = 1; row <= 2; ++row) {
        const TankRow& tank = frm.TankData[static_cast<std::size_t>(row)];
        EXPECT_FALSE(tank.X == 0 && tank.Y == 0) << "seed " << seed;
      }
      frm.TankData = {};  // rows never used again, for the next seed
    }
  });
}

TEST_F(GameTest, EnemyShowChangesNothingWhenRowsOneTo100AreTaken) {
  Run([](MainFrm& frm) {
    StartQuietGame(frm);
    for (int row = 1; row <= 100; ++row) frm.TankData[static_cast<std::size_t>(row)].flag = 1;
    const TankTable before = frm.TankData;
    frm.EnemyShow();
    for (int row = 0; row < kTankRows; ++row) {
      EXPECT_EQ(frm.TankData[static_cast<std::size_t>(row)].flag, before[static_cast<std::size_t>(row)].flag);
      EXPECT_EQ(frm.TankData[static_cast<std::size_t>(row)].X, before[static_cast<std::size_t>(row)].X);
    }
  });
}

TEST_F(GameTest, EnemyPictureFollowsColourAndFacing) {
  Run([](MainFrm& frm) {
    PlaceEnemy(frm, 1, 2, 2, Direction::Left, 0);
    PlaceEnemy(frm, 2, 3, 3, Direction::Down, 1);
    frm.XY_to_Num(2, 2);
    EXPECT_EQ(frm.CharImg[frm.CellNum].Picture.get(), frm.RedTankLeftImg.Picture.get());
    frm.XY_to_Num(3, 3);
    EXPECT_EQ(frm.CharImg[frm.CellNum].Picture.get(), frm.GreenTankDownImg.Picture.get());
  });
}

struct StageCase {
  std::int16_t stage;
  int enemies;
};

TEST_F(GameTest, StagesStartWithTwiceTheirNumberOfEnemiesAndThePlayerFacingUp) {
  Run([](MainFrm& frm) {
    for (const StageCase& c : {StageCase{1, 2}, StageCase{3, 6}, StageCase{60, 100}}) {
      StartQuietGame(frm);
      ClearEnemies(frm);
      frm.TankData[0].facing = Direction::Left;
      設定ファイル::Stage = c.stage;
      frm.ReStart();
      int on_board = 0;
      for (int row = 1; row <= 100; ++row) on_board += frm.TankData[static_cast<std::size_t>(row)].flag;
      EXPECT_EQ(on_board, c.enemies) << "stage " << c.stage;
      EXPECT_EQ(frm.TankData[0].X, 7);
      EXPECT_EQ(frm.TankData[0].Y, 13);
      EXPECT_EQ(frm.TankData[0].facing, Direction::Up);
      EXPECT_EQ(frm.CharImg[202].Picture.get(), frm.TankUpImg.Picture.get());
    }
  });
}

}  // namespace
