#include "api/module_state.h"
#include "api/time_wait.h"
#include "battle/main_frm.h"
#include "ranking/dialog.h"
#include "ranking/ranking_file.h"

// Runs inside the shell tick that took the last life; a ReStart in the
// ranking window starts the next game from in here.
void MainFrm::GameOver() {
  Timer1.Enabled = false;
  Timer2.Enabled = false;
  TankData[0].flag = 0;
  XY_to_Num(TankData[0].X, TankData[0].Y);
  PicDel(CellNum);
  CaptionRefresh();
  BakuhaImg.Visible = true;
  FreeEveryShell();
  API定義::TimeWait(2000);
  BakuhaImg.Visible = false;
  TextShow(2);  // starts both timers again when it ends
  Hide();
  設定ファイル::RankingLoad(設定ファイル::RankIn::AfterGame);
  Dialog::Instance().ShowModal();
  設定ファイル::RankingSave();
  Show();
  if (API定義::EndFlag == 1) Unload();
}
