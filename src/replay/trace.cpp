#include "replay/trace.h"

#include "api/module_state.h"
#include "battle/main_frm.h"
#include "ranking/game_counters.h"
#include "replay/game_view.h"
#include "replay/state_json.h"
#include "runtime/core/form.h"
#include "runtime/core/runtime.h"

namespace replay {
namespace {

std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

}  // namespace

Trace::Trace(std::ostream& out, std::function<bool()> stopped) : out_(out), stopped_(std::move(stopped)) {
  seen_.score = 設定ファイル::Score;
  seen_.life = 設定ファイル::Life;
  seen_.stage = 設定ファイル::Stage;
  seen_.menu_select = API定義::MenuSelect;
}

void Trace::Print(const std::string& words) { out_ << rt::Clock() << ' ' << words << '\n'; }

void Trace::CatchUp() {
  using namespace 設定ファイル;
  const MainFrm& frm = MainFrm::Instance();
  // Lives only ever grow when a new game starts, which clears the board
  // without destroying anything.
  const bool new_game = Life > seen_.life;
  for (int row = 1; row < kCountedTankRows; ++row) {
    const bool on = frm.TankData[static_cast<std::size_t>(row)].flag == 1;
    if (seen_.tank_on[static_cast<std::size_t>(row)] && !on && !new_game) Print("enemy destroyed " + std::to_string(row));
    seen_.tank_on[static_cast<std::size_t>(row)] = on;
  }
  if (API定義::MenuSelect != seen_.menu_select) Print("menu " + std::to_string(API定義::MenuSelect));
  seen_.menu_select = API定義::MenuSelect;
  if (Life < seen_.life) Print("player hit");
  if (Score != seen_.score) Print("score " + std::to_string(Score));
  if (Life != seen_.life) Print("life " + std::to_string(Life));
  if (Stage != seen_.stage) Print("stage " + std::to_string(Stage));
  seen_.score = Score;
  seen_.life = Life;
  seen_.stage = Stage;

  // The player's tank leaves the board only at the game's end.
  const bool player_on = frm.TankData[0].flag == 1;
  if (seen_.tank_on[0] && !player_on) Print("game over");
  seen_.tank_on[0] = player_on;

  const std::string* banner = ShownBanner();
  if (banner && seen_.banner != *banner) {
    Print("banner " + JsonQuoted(FirstLine(*banner)));
    seen_.banner = *banner;
  } else if (!banner && seen_.banner) {
    Print("banner hidden");
    seen_.banner.reset();
  }
}

void Trace::Dump() {
  CatchUp();
  Print("dump " + StateJson(rt::Clock()));
}

void Trace::WindowChanged(const rt::Form& form) {
  CatchUp();
  Print("window " + form.Name() + " " + std::string(StateWord(form.State())));
}

void Trace::InputBoxOpened(const std::string& prompt, const std::string& title) {
  CatchUp();
  Print("input opened " + JsonQuoted(prompt) + " " + JsonQuoted(title));
}

void Trace::InputBoxAnswered(const std::string& text) {
  CatchUp();
  Print("input answered " + JsonQuoted(text));
}

void Trace::FileSaved(const std::string& what, bool ok) {
  CatchUp();
  Print(what + " saved " + (ok ? "ok" : "failed"));
}

void Trace::ProgramEnded() {
  CatchUp();
  Print(stopped_() ? "stop" : "program end");
  out_.flush();
}

}  // namespace replay
