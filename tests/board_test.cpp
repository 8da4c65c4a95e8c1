#include "game_fixture.h"

namespace {

struct OverlapCase {
  const char* what;
  int row, flag, x, y;
  int ask_x, ask_y;
  int expected;
  friend void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.what; }
};

class TankOverCheckTest : public GameTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(TankOverCheckTest, OnlyOnBoardTanksOfRowsUpTo100Block) {
  const OverlapCase& c = GetParam();
  Run([&](MainFrm& frm) {
    frm.TankData[static_cast<std::size_t>(c.row)] = {c.flag, c.x, c.y, Direction::Up, 0};
    EXPECT_EQ(frm.TankOverCheck(c.ask_x, c.ask_y), c.expected) << c.what;
  });
}

INSTANTIATE_TEST_SUITE_P(Cells, TankOverCheckTest,
                         ::testing::Values(OverlapCase{"an enemy on the cell", 5, 1, 3, 4, 3, 4, 0},
                                           OverlapCase{"a freed row keeps its cell but never blocks", 5, 0, 3, 4, 3, 4, 1},
                                           OverlapCase{"row 100 still counts", 100, 1, 3, 4, 3, 4, 0},
                                           OverlapCase{"rows above 100 are not looked at", 101, 1, 3, 4, 3, 4, 1},
                                           OverlapCase{"off the board is free", 5, 1, 3, 4, -1, 4, 1},
                                           OverlapCase{"the player on the board", 0, 1, 7, 13, 7, 13, 0},
                                           OverlapCase{"the player after game over", 0, 0, 7, 13, 7, 13, 1}));

TEST_F(GameTest, DrawingLaysGroundAndEmptiesTankCellsOnly) {
  Run([](MainFrm& frm) {
    frm.CharImg[10].Picture = frm.TankUpImg.Picture;
    frm.AllPicDraw();
    for (int n = 0; n < 225; ++n) EXPECT_EQ(frm.BackImg[n].Picture.get(), frm.GreenImg.Picture.get()) << n;
    EXPECT_EQ(frm.CharImg[10].Picture.get(), frm.TankUpImg.Picture.get());
    frm.PicDel(10);
    frm.PicDel(11);
    EXPECT_TRUE(frm.CharImg[10].Picture.get().empty());
    EXPECT_TRUE(frm.CharImg[11].Picture.get().empty());
    EXPECT_EQ(frm.BackImg[10].Picture.get(), frm.GreenImg.Picture.get());
  });
}

}  // namespace
