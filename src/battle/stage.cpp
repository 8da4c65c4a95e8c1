#include "battle/main_frm.h"
#include "ranking/game_counters.h"

// Every stage is open grass with the player at column 7, row 13, facing up.
void MainFrm::StageLoad() {
  AllPicDraw();
  CharImg[202].Picture = TankUpImg.Picture;
  CellNum = 202;
  Num_to_XY(CellNum);
  TankData[0].X = CellX;
  TankData[0].Y = CellY;
}

void MainFrm::LevelEnemyLoad() {
  const int count = 設定ファイル::Stage * 2;
  for (int i = 0; i < count; ++i) EnemyShow();
}
