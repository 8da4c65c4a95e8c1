#include <string>

#include "api/time_wait.h"
#include "battle/main_frm.h"
#include "ranking/game_counters.h"
#include "ranking/rank_table.h"

using namespace 設定ファイル;

namespace {

const std::string CRLF = "\r\n";
// Two spaces and an ideographic space: the life picture stands in this gap.
const std::string kLifeGap = "  \u3000";

std::string BannerText(int kind) {
  switch (kind) {
    case 0: return "Stage " + std::to_string(Stage) + CRLF + CRLF + kLifeGap + "\u00D7" + std::to_string(Life);
    case 1: return "Congraturation!" + CRLF + CRLF + "Stage " + std::to_string(Stage - 1) + " Clear";
    case 2: return "GameOver T_T" + CRLF + CRLF + "Your Score is " + std::to_string(Score);
    case 3: return "GameStart" + CRLF + CRLF + "Ranking" + CRLF + CRLF + "End";
    default: return "";
  }
}

}  // namespace

void MainFrm::ShowStatusLabels(bool visible) {
  HighScoreLbl.Visible = visible;
  ScoreLbl.Visible = visible;
  StageLbl.Visible = visible;
  LifeLbl.Visible = visible;
}

void MainFrm::CaptionRefresh() {
  HighScoreLbl.Caption = DisplayText(RankTable(kScore, 0));
  ScoreLbl.Caption = std::to_string(Score);
  StageLbl.Caption = std::to_string(Stage);
  LifeLbl.Caption = std::to_string(Life);
}

// Every banner but the title holds play for two seconds with both timers
// stopped, then starts them again whatever they were before.
void MainFrm::TextShow(int kind) {
  Timer1.Enabled = false;
  Timer2.Enabled = false;
  TextLbl.Top = 3240;
  BlackLbl.Left = 60;
  BlackLbl.Top = 360;
  BlackLbl.Width = ScaleWidth() - 127;
  BlackLbl.Height = ScaleHeight() - 360 - 70;
  if (kind == 0) LifeImg.Visible = true;
  if (kind == 3) {
    OpeningImg.Top = 1200;
    OpeningImg.Left = 1560;
    OpeningImg.Width = 6435;
    OpeningImg.Height = 2535;
    OpeningImg.Visible = true;
    CircleImg.Top = 4900;
    CircleImg.Left = 3400;
    CircleImg.Visible = true;
    TextLbl.Top = 5000;
  }
  TextLbl.Caption = BannerText(kind);
  ShowStatusLabels(false);
  TextLbl.Visible = true;
  BlackLbl.Visible = true;
  if (kind == 3) return;

  API定義::TimeWait(2000);
  TextLbl.Visible = false;
  LifeImg.Visible = false;
  BlackLbl.Visible = false;
  ShowStatusLabels(true);
  Timer1.Enabled = true;
  Timer2.Enabled = true;
}
