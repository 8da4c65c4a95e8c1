#include "battle/main_frm.h"
#include "main/startup.h"
#include "ranking/dialog.h"

namespace API定義 {

// A kill, Ctrl+C or the end of the session does what closing the program's
// topmost window does. After a game over the ranking window stands alone:
// its close saves the result, then the program ends. Anywhere else it is
// the game window's close, which ends the program at once, saving nothing.
void EndRequested() {
  Dialog& ranking = Dialog::Instance();
  MainFrm& game = MainFrm::Instance();
  if (ranking.IsShown() && !game.IsShown()) {
    ranking.Frame.Close();
  } else {
    game.Frame.Close();
  }
}

}  // namespace API定義
