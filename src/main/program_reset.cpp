#include "main/program_reset.h"

#include "api/module_state.h"
#include "battle/main_frm.h"
#include "ranking/dialog.h"
#include "ranking/game_counters.h"
#include "ranking/rank_table.h"
#include "ranking/ranking_file.h"

void ResetProgram() {
  Dialog::DestroyInstance();
  MainFrm::DestroyInstance();
  設定ファイル::Life = 設定ファイル::Stage = 設定ファイル::Score = 0;
  設定ファイル::RankTable = {};
  設定ファイル::RankingFile = {};
  API定義::MenuSelect = API定義::EndFlag = 0;
  API定義::DragPoint = {};
}
