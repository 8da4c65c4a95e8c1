#include "game_fixture.h"

namespace {

struct NumCase {
  int x, y, num;
};

TEST_F(GameTest, CoordinateConversionsAgreeWithTheBoardLayout) {
  Run([](MainFrm& frm) {
    for (const NumCase& c : {NumCase{7, 13, 202}, NumCase{0, 0, 0}, NumCase{14, 14, 224}, NumCase{0, -1, -15},
                             NumCase{14, 15, 239}, NumCase{15, 0, 15}}) {
      frm.XY_to_Num(c.x, c.y);
      EXPECT_EQ(frm.CellNum, c.num) << c.x << "," << c.y;
    }
    for (const NumCase& c : {NumCase{7, 13, 202}, NumCase{0, 0, 0}, NumCase{14, 14, 224}}) {
      frm.Num_to_XY(static_cast<std::int16_t>(c.num));
      EXPECT_EQ(frm.CellX, c.x) << c.num;
      EXPECT_EQ(frm.CellY, c.y) << c.num;
    }
    EXPECT_EQ(frm.X_to_Left(14) + 60, 6990);
    EXPECT_EQ(frm.Y_to_Top(14) + 360, 7290);
    EXPECT_EQ(frm.CharImg[224].Left, 6990);
    EXPECT_EQ(frm.CharImg[224].Top, 7290);
    EXPECT_EQ(frm.BackImg[16].Left, 555);
    EXPECT_EQ(frm.BackImg[16].Top, 855);
  });
}

TEST_F(GameTest, LoadingBuildsTheCellsAndShellImagesWithEverySlotFree) {
  Run([](MainFrm& frm) {
    EXPECT_EQ(frm.Width, 9855);
    EXPECT_EQ(frm.Height, 7860);
    EXPECT_EQ(frm.CharImg.Count(), 225);
    EXPECT_EQ(frm.BackImg.Count(), 225);
    EXPECT_EQ(frm.EnBallImg.Count(), 101);
    EXPECT_FALSE(frm.EnBallImg[100].Visible);
    EXPECT_EQ(frm.EnBallImg[100].Picture.get(), frm.EnBallImg[0].Picture.get());
    EXPECT_FALSE(frm.EnBallImg[0].Picture.get().empty());
    EXPECT_TRUE(frm.CharImg[1].Picture.get().empty());
    for (const TankRow& tank : frm.TankData) EXPECT_EQ(tank.flag, 0);
    for (const ShotRow& shot : frm.PlayerShotData) EXPECT_FALSE(shot.flag);
    for (const ShotRow& shot : frm.EnemyShotData) EXPECT_FALSE(shot.flag);
  });
}

}  // namespace
