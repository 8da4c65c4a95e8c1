#include "battle/main_frm.h"

void MainFrm::AllPicDraw() {
  for (int n = 0; n <= 224; ++n) BackImg[n].Picture = GreenImg.Picture;
}

void MainFrm::PicDel(const std::int16_t& n) { CharImg[n].Picture = rt::Picture{}; }

// 1 when no tank of rows 0 to 100 stands on the cell. Edges are the caller's to test.
int MainFrm::TankOverCheck(int X, int Y) const {
  for (int row = 0; row < kCountedTankRows; ++row) {
    const TankRow& tank = TankData[static_cast<std::size_t>(row)];
    if (tank.flag == 1 && tank.X == X && tank.Y == Y) return 0;
  }
  return 1;
}
