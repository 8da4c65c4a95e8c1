#include "api/time_wait.h"
#include "battle/main_frm.h"
#include "ranking/counters.h"
#include "ranking/game_counters.h"

using namespace 設定ファイル;

// Moves the shell a cell and draws it there. The test is on the picture's
// place in the window, so a shell going down is still drawn once at row 15,
// below the board, and removed at row 16.
void MainFrm::FlyShell(ShotRow& shot, rt::Image& image) {
  shot.X += DeltaX(shot.dir);
  shot.Y += DeltaY(shot.dir);
  image.Left = shot.X * CellSize + 60;
  image.Top = shot.Y * CellSize + 360;
  image.Visible = true;
  if (image.Left < 0 || image.Left >= ScaleWidth() - 2415 || image.Top < 0 || image.Top >= ScaleHeight()) {
    shot.flag = false;
    image.Visible = false;
  }
}

// The explosion takes the shell's place on its cell.
void MainFrm::BlowUp(ShotRow& shot, rt::Image& image) {
  BakuhaImg.Left = shot.X * CellSize + 60;
  BakuhaImg.Top = shot.Y * CellSize + 360;
  BakuhaImg.Visible = true;
  shot.flag = false;
  image.Visible = false;
}

void MainFrm::FreeEveryShell() {
  for (int i = 0; i <= 100; ++i) {
    EnemyShotData[static_cast<std::size_t>(i)].flag = false;
    EnBallImg[i].Visible = false;
  }
  for (int i = 0; i <= 2; ++i) {
    PlayerShotData[static_cast<std::size_t>(i)].flag = false;
    BallImg[i].Visible = false;
  }
}

void MainFrm::Timer1_Timer() {
  for (int i = 0; i <= 2; ++i) {
    ShotRow& shot = PlayerShotData[static_cast<std::size_t>(i)];
    if (!shot.flag) {
      BallImg[i].Visible = false;
      continue;
    }
    FlyShell(shot, BallImg[i]);
    // Every enemy on the shell's cell is destroyed, each with its own explosion.
    for (int t = 1; t <= 100; ++t) {
      TankRow& tank = TankData[static_cast<std::size_t>(t)];
      if (tank.flag != 1 || tank.X != shot.X || tank.Y != shot.Y) continue;
      BlowUp(shot, BallImg[i]);
      tank.flag = 0;
      XY_to_Num(tank.X, tank.Y);
      PicDel(CellNum);
      API定義::TimeWait(100);
      BakuhaImg.Visible = false;
      AddSaturating(Score, 10);
    }
  }

  for (int i = 0; i <= 100; ++i) {
    ShotRow& shot = EnemyShotData[static_cast<std::size_t>(i)];
    if (!shot.flag) {
      EnBallImg[i].Visible = false;
      continue;
    }
    FlyShell(shot, EnBallImg[i]);
    // The player's on-board flag is not asked: after a game over its last
    // cell can still be hit.
    if (shot.X != TankData[0].X || shot.Y != TankData[0].Y) continue;
    BlowUp(shot, EnBallImg[i]);
    API定義::TimeWait(100);
    BakuhaImg.Visible = false;
    AddSaturating(Score, -30);
    AddSaturating(Life, -1);
    if (Life == 0) {
      GameOver();
      return;
    }
  }
}
