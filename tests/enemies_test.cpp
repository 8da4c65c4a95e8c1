#include <set>

#include "game_fixture.h"
#include "runtime/core/random_source.h"

namespace {

// Row 1 in the top-left corner, shut in by the player and row 2. Row 1 acts
// first in a tick, before row 2 can move away.
void WallInCorner(MainFrm& frm) {
  StartQuietGame(frm);
  ClearEnemies(frm);
  frm.XY_to_Num(frm.TankData[0].X, frm.TankData[0].Y);
  frm.PicDel(frm.CellNum);
  frm.TankData[0].X = 1;
  frm.TankData[0].Y = 0;
  PlaceEnemy(frm, 1, 0, 0, Direction::Left);
  PlaceEnemy(frm, 2, 0, 1, Direction::Up);
}

TEST_F(GameTest, AWalledInEnemyAlwaysFiresFromItsCell) {
  Run([](MainFrm& frm) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      rt::Randomize(seed);
      WallInCorner(frm);
      frm.EnemyShotData[0].flag = true;  // the first free slot is 1
      frm.Timer2_Timer();
      ASSERT_EQ(frm.TankData[1].X, 0) << "seed " << seed;
      ASSERT_EQ(frm.TankData[1].Y, 0) << "seed " << seed;
      const ShotRow& shot = frm.EnemyShotData[1];
      ASSERT_TRUE(shot.flag) << "seed " << seed;
      EXPECT_EQ(shot.X, 0);
      EXPECT_EQ(shot.Y, 0);
      EXPECT_EQ(shot.dir, Direction::Left) << "the facing it last had";
      EXPECT_TRUE(frm.EnBallImg[1].Visible);
      EXPECT_EQ(frm.EnBallImg[1].Left, 60);
      EXPECT_EQ(frm.EnBallImg[1].Top, 360);
    }
  });
}

TEST_F(GameTest, AFullShellTableLosesTheShotWithoutAnotherChoice) {
  Run([](MainFrm& frm) {
    WallInCorner(frm);
    frm.TankData[2].flag = 0;
    frm.TankData[0].X = 14;  // now only the left and top edges wall row 1 in
    PlaceEnemy(frm, 2, 1, 0, Direction::Up);
    frm.TankData[2].flag = 0;
    for (ShotRow& shot : frm.EnemyShotData) shot = {true, 9, 9, Direction::Up};
    const EnemyShotTable before = frm.EnemyShotData;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      rt::Randomize(seed);
      frm.Timer2_Timer();
      for (int i = 0; i < kEnemyShots; ++i) {
        EXPECT_EQ(frm.EnemyShotData[static_cast<std::size_t>(i)].dir, before[static_cast<std::size_t>(i)].dir);
      }
      frm.TankData[1].X = frm.TankData[1].Y = 0;
    }
  });
}

TEST_F(GameTest, EnemiesStayOnTheBoardAndNeverShareACell) {
  Run([](MainFrm& frm) {
    rt::Randomize(7);
    StartQuietGame(frm);
    for (int i = 0; i < 60; ++i) frm.EnemyShow();
    frm.TankData[120] = {1, 3, 3, Direction::Up, 0};  // above row 100: never moves
    for (int tick = 0; tick < 200; ++tick) {
      frm.Timer2_Timer();
      std::set<std::pair<int, int>> cells;
      for (int row = 0; row <= 100; ++row) {
        const TankRow& tank = frm.TankData[static_cast<std::size_t>(row)];
        if (tank.flag != 1) continue;
        ASSERT_TRUE(tank.X >= 0 && tank.X <= 14 && tank.Y >= 0 && tank.Y <= 14);
        ASSERT_TRUE(cells.insert({tank.X, tank.Y}).second) << "tick " << tick << " row " << row;
      }
      for (ShotRow& shot : frm.EnemyShotData) shot.flag = false;
    }
    EXPECT_EQ(frm.TankData[120].X, 3);
    EXPECT_EQ(frm.TankData[120].Y, 3);
    EXPECT_EQ(frm.TankData[0].X, 7);
  });
}

TEST_F(GameTest, ATickWithoutEnemiesChangesNothing) {
  Run([](MainFrm& frm) {
    StartQuietGame(frm);
    ClearEnemies(frm);
    frm.Timer2_Timer();
    for (const ShotRow& shot : frm.EnemyShotData) EXPECT_FALSE(shot.flag);
  });
}

}  // namespace
