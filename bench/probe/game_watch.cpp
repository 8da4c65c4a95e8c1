#include "game_watch.h"

#include "battle/main_frm.h"

GameWatch::State GameWatch::Now() {
  const MainFrm& frm = MainFrm::Instance();
  const TankRow& player = frm.TankData[0];
  return {frm.CircleImg.Top, player.X, player.Y, player.flag, player.facing};
}

std::optional<GameWatch::Change> GameWatch::Look() {
  const State now = Now();
  std::optional<Change> change;
  if (last_ && now.cursor_top != last_->cursor_top) {
    change = Change::Cursor;
  } else if (last_ && (now.tank_x != last_->tank_x || now.tank_y != last_->tank_y ||
                       now.tank_flag != last_->tank_flag || now.tank_facing != last_->tank_facing)) {
    change = Change::Tank;
  }
  last_ = now;
  return change;
}

bool GameWatch::Exploding() { return MainFrm::Instance().BakuhaImg.Visible; }

const char* ChangeName(GameWatch::Change change) { return change == GameWatch::Change::Cursor ? "cursor" : "tank"; }
