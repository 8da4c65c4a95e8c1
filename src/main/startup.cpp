#include "main/startup.h"

#include <array>

#include "api/module_state.h"
#include "api/time_wait.h"
#include "battle/main_frm.h"
#include "ranking/dialog.h"
#include "ranking/ranking_file.h"
#include "runtime/core/runtime.h"

namespace API定義 {
namespace {

struct CursorPlace {
  int left, top;
};
constexpr std::array<CursorPlace, 3> kCursor{{{3400, 4970}, {3400, 5650}, {3400, 6400}}};

}  // namespace

void Main() {
  rt::OnEndRequest(EndRequested);
  MainFrm& frm = MainFrm::Instance();
  frm.Show();
  frm.TextShow(3);
  rt::DoEvents();
  MenuSelect = 0;
  for (;;) {
    const std::int16_t previous = MenuSelect;
    const std::string key = frm.GetKey();
    if (key == "up" && MenuSelect != 0) --MenuSelect;
    if (key == "down" && MenuSelect != 2) ++MenuSelect;
    if (key == "space") {
      // Only reads the ranking: no game has been played that could rank in.
      設定ファイル::RankingLoad(設定ファイル::RankIn::Skip);
      if (MenuSelect == 0) {
        GameSetup();
        frm.GameStart();
        frm.TextShow(0);
        frm.MainLoop();
      }
      if (MenuSelect == 1) {
        Dialog::Instance().ShowModal();
        continue;
      }
      rt::End();
    }
    if (MenuSelect != previous) {
      frm.CircleImg.Top = kCursor[static_cast<std::size_t>(MenuSelect)].top;
      frm.CircleImg.Left = kCursor[static_cast<std::size_t>(MenuSelect)].left;
    }
    // The menu changes only by a key: with none waiting, this sleeps until input.
    KeyPollWait(1);
  }
}

void GameSetup() {
  MainFrm& frm = MainFrm::Instance();
  frm.CircleImg.Visible = false;
  frm.OpeningImg.Visible = false;
  frm.TextLbl.Visible = false;
  frm.LifeImg.Visible = false;
  frm.BlackLbl.Visible = false;
  frm.ShowStatusLabels(true);
  frm.Timer1.Enabled = true;
  frm.Timer2.Enabled = true;
}

}  // namespace API定義
