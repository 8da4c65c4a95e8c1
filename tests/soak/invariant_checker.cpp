#include "soak/invariant_checker.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "api/module_state.h"
#include "battle/main_frm.h"
#include "ranking/game_counters.h"
#include "ranking/rank_table.h"

namespace {

[[noreturn]] void Fail(const std::string& what) { throw InvariantBroken(what); }

std::string Cell(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string Row(int row) { return "tank row " + std::to_string(row); }

bool OnBoard(int x, int y) { return x >= 0 && x <= 14 && y >= 0 && y <= 14; }

int FacingIndex(Direction facing) {
  switch (facing) {
    case Direction::Up: return 0;
    case Direction::Down: return 1;
    case Direction::Left: return 2;
    case Direction::Right: return 3;
    case Direction::None: break;
  }
  return -1;
}

// The holders of the tank pictures: the player, red and green, each up, down, left, right.
std::array<const rt::Image*, 12> TankHolders(const MainFrm& frm) {
  return {&frm.TankUpImg,      &frm.TankDownImg,      &frm.TankLeftImg,      &frm.TankRightImg,
          &frm.RedTankUpImg,   &frm.RedTankDownImg,   &frm.RedTankLeftImg,   &frm.RedTankRightImg,
          &frm.GreenTankUpImg, &frm.GreenTankDownImg, &frm.GreenTankLeftImg, &frm.GreenTankRightImg};
}

const rt::Image& TankHolder(const MainFrm& frm, int row) {
  const TankRow& tank = frm.TankData[static_cast<std::size_t>(row)];
  const int set = row == 0 ? 0 : tank.kind == 0 ? 1 : 2;
  return *TankHolders(frm)[static_cast<std::size_t>(set * 4 + FacingIndex(tank.facing))];
}

std::string PictureName(const MainFrm& frm, const rt::Picture& picture) {
  if (picture.empty()) return "nothing";
  for (const rt::Image* holder : TankHolders(frm)) {
    if (holder->Picture.get() == picture) return holder->Name();
  }
  return "another picture";
}

std::string ShellName(const char* side, int slot) { return std::string(side) + " shell " + std::to_string(slot); }

// In flight: drawn at its cell, which lies on the board or, going down,
// one row below it (the off-board test removes it a tick later).
void CheckFlying(const ShotRow& shot, const rt::Image& image, const char* side, int slot) {
  if (!image.Visible) Fail(ShellName(side, slot) + " is in flight but hidden");
  if (image.Left != shot.X * 495 + 60 || image.Top != shot.Y * 495 + 360) {
    Fail(ShellName(side, slot) + " at " + Cell(shot.X, shot.Y) + " is drawn at Left " + std::to_string(image.Left) +
         ", Top " + std::to_string(image.Top));
  }
  const bool below = shot.Y == 15 && shot.dir == Direction::Down && shot.X >= 0 && shot.X <= 14;
  if (shot.dir == Direction::None || !(OnBoard(shot.X, shot.Y) || below)) {
    Fail(ShellName(side, slot) + " flies " + std::string(WordOf(shot.dir)) + " at " + Cell(shot.X, shot.Y) +
         ", off the play area");
  }
}

int EnemiesOnBoard(const MainFrm& frm) {
  int count = 0;
  for (int row = 1; row < kCountedTankRows; ++row) count += frm.TankData[static_cast<std::size_t>(row)].flag == 1;
  return count;
}

void CheckPlayerAtStart(const MainFrm& frm, const std::string& when) {
  const TankRow& player = frm.TankData[0];
  if (player.flag != 1 || player.X != 7 || player.Y != 13 || player.facing != Direction::Up) {
    Fail(when + ": the player is not at (7, 13) facing up");
  }
}

}  // namespace

// Every pump is between ticks except those a tick makes itself: a hit's
// 100 ms explosion and the game-over sequence. The explosion is the only
// time the board is half changed; the rest of the game-over sequence runs
// with the player gone and the shells cleared, and the enemy ticks it lets
// through are whole.
void InvariantChecker::Check(std::int64_t now) {
  const MainFrm& frm = MainFrm::Instance();
  if (frm.BakuhaImg.Visible) {
    ++stats_.explosion_pumps;
    return;
  }
  ++stats_.checks;
  CheckBoard(frm, CheckTanks(frm));
  CheckShells(frm, now);
  CheckCounters(frm);
  CheckBanner(frm);
  Remember(frm);
}

InvariantChecker::Occupants InvariantChecker::CheckTanks(const MainFrm& frm) const {
  Occupants occupants;
  occupants.fill(-1);
  for (int row = 0; row < kTankRows; ++row) {
    const TankRow& tank = frm.TankData[static_cast<std::size_t>(row)];
    if (tank.flag == 0) continue;
    if (tank.flag != 1) Fail(Row(row) + " has the flag " + std::to_string(tank.flag));
    if (row >= kCountedTankRows) Fail(Row(row) + " is on the board: rows above 100 are never used");
    if (!OnBoard(tank.X, tank.Y)) Fail(Row(row) + " stands off the board at " + Cell(tank.X, tank.Y));
    if (tank.facing == Direction::None) Fail(Row(row) + " has no facing");
    int& occupant = occupants[static_cast<std::size_t>(tank.X + 15 * tank.Y)];
    if (occupant >= 0) Fail(Row(occupant) + " and " + Row(row) + " both stand on " + Cell(tank.X, tank.Y));
    occupant = row;
  }
  return occupants;
}

void InvariantChecker::CheckBoard(const MainFrm& frm, const Occupants& occupants) const {
  const rt::Picture& grass = frm.GreenImg.Picture.get();
  for (int n = 0; n < kCells; ++n) {
    const int row = occupants[static_cast<std::size_t>(n)];
    const rt::Image& tank_layer = frm.CharImg[n];
    const rt::Image& ground = frm.BackImg[n];
    const rt::Picture& shown = tank_layer.Picture.get();
    const rt::Picture expected = row < 0 ? rt::Picture{} : TankHolder(frm, row).Picture.get();
    if (!(shown == expected)) {
      Fail("cell " + Cell(n % 15, n / 15) + " shows " + PictureName(frm, shown) + " instead of " +
           (row < 0 ? std::string("nothing") : PictureName(frm, expected) + " of " + Row(row)));
    }
    if (!tank_layer.Visible) Fail("the tank layer of cell " + Cell(n % 15, n / 15) + " is hidden");
    if (playing_ && !(ground.Picture.get() == grass && ground.Visible)) {
      Fail("cell " + Cell(n % 15, n / 15) + " has lost its grass");
    }
  }
}

void InvariantChecker::CheckShells(const MainFrm& frm, std::int64_t now) {
  for (int i = 0; i < kEnemyShots; ++i) {
    const ShotRow& shot = frm.EnemyShotData[static_cast<std::size_t>(i)];
    if (shot.flag) {
      CheckFlying(shot, frm.EnBallImg[i], "enemy", i);
    } else if (frm.EnBallImg[i].Visible) {
      Fail(ShellName("enemy", i) + " is free but shown");
    }
  }
  for (int i = 0; i < kPlayerShots; ++i) {
    const ShotRow& shot = frm.PlayerShotData[static_cast<std::size_t>(i)];
    const rt::Image& image = frm.BallImg[i];
    ShotSeen& seen = shots_[static_cast<std::size_t>(i)];
    std::int64_t& fired_at = fired_at_[static_cast<std::size_t>(i)];
    if (!shot.flag) {
      if (image.Visible) Fail(ShellName("player", i) + " is free but shown");
      seen = ShotSeen::Free;
      continue;
    }
    if (seen == ShotSeen::Free) {
      // Fired by the main loop since the last look, and the player has not
      // moved since: still in the player's cell, or one tick ahead of it.
      const TankRow& player = frm.TankData[0];
      const int ahead = image.Visible ? 1 : 0;
      const int x = player.X + ahead * ((player.facing == Direction::Right) - (player.facing == Direction::Left));
      const int y = player.Y + ahead * ((player.facing == Direction::Down) - (player.facing == Direction::Up));
      if (shot.X != x || shot.Y != y || shot.dir != player.facing) {
        Fail("new " + ShellName("player", i) + " is " + (image.Visible ? "shown" : "hidden") + " at " +
             Cell(shot.X, shot.Y) + " going " + std::string(WordOf(shot.dir)) + ", the player at " +
             Cell(player.X, player.Y) + " faces " + std::string(WordOf(player.facing)));
      }
      fired_at = now;
    }
    if (image.Visible) {
      CheckFlying(shot, image, "player", i);
      seen = ShotSeen::Shown;
      continue;
    }
    if (seen == ShotSeen::Shown) Fail(ShellName("player", i) + " is in flight but hidden again");
    // The next shell tick, at most one interval on, moves and shows it.
    if (seen == ShotSeen::Unmoved && now - fired_at >= frm.Timer1.Interval) {
      Fail(ShellName("player", i) + " is still not drawn " + std::to_string(now - fired_at) + " ms after it was fired");
    }
    seen = ShotSeen::Unmoved;
  }
}

void InvariantChecker::CheckCounters(const MainFrm& frm) {
  using namespace 設定ファイル;
  if (Life > life_) {
    // Only a new game gives lives.
    CheckNewGame(frm);
    playing_ = true;
    ++stats_.games;
  } else if (playing_) {
    const int lost = life_ - Life;
    const int cleared = Stage - stage_;
    if (cleared != 0 && cleared != 1) {
      Fail("the stage went from " + std::to_string(stage_) + " to " + std::to_string(Stage));
    }
    CheckScore(frm, lost, cleared);
    if (cleared == 1) {
      CheckStageStart(frm);
      ++stats_.stages_cleared;
    }
    if (lost > 0 && Life == 0) ++stats_.games_lost;
  }

  if (!playing_) {
    if (Life != 0 || Stage != 0 || Score != 0) Fail("lives, stage or score set before the first game");
    return;
  }
  if (Life < 0 || Life > 3) Fail("lives at " + std::to_string(Life));
  if (Stage < 1) Fail("stage at " + std::to_string(Stage));
  const bool player_on = frm.TankData[0].flag == 1;
  if (player_on != (Life > 0)) {
    Fail(std::string("the player's tank is ") + (player_on ? "on" : "off") + " the board with " + std::to_string(Life) +
         " lives");
  }
  if (API定義::MenuSelect != 0) Fail("the menu selection is " + std::to_string(API定義::MenuSelect) + " in a game");
  stats_.best_stage = std::max<int>(stats_.best_stage, Stage);
}

// +10 for each enemy destroyed, -30 for each life lost, and the bonus of a cleared stage.
void InvariantChecker::CheckScore(const MainFrm& frm, int lost, int cleared) {
  using namespace 設定ファイル;
  int destroyed = 0;
  for (int row = 1; row < kCountedTankRows; ++row) {
    destroyed += on_board_[static_cast<std::size_t>(row)] && frm.TankData[static_cast<std::size_t>(row)].flag != 1;
  }
  const auto expected = [&](int enemies) {
    return std::clamp<int>(score_ + 10 * enemies - 30 * lost + 100 * Stage * cleared,
                           std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
  };
  if (Score == expected(destroyed)) return;
  if (Score == expected(destroyed + 1) && HitOnArrival(frm)) {
    ++stats_.hits_on_arrival;
    return;
  }
  Fail("the score went from " + std::to_string(score_) + " to " + std::to_string(Score) + " with " +
       std::to_string(destroyed) + " enemies destroyed, " + std::to_string(lost) + " lives lost and " +
       std::to_string(cleared) + " stages cleared");
}

// An enemy can appear in a shell's path and be hit by the shell tick of the
// very next pump, before any look saw it on the board. It took the first
// free row, which is free again, and a player's shell was freed on its cell.
bool InvariantChecker::HitOnArrival(const MainFrm& frm) const {
  if (first_free_row_ >= kCountedTankRows) return false;
  const TankRow& enemy = frm.TankData[static_cast<std::size_t>(first_free_row_)];
  if (enemy.flag == 1) return false;
  for (int i = 0; i < kPlayerShots; ++i) {
    const ShotRow& shot = frm.PlayerShotData[static_cast<std::size_t>(i)];
    const ShotRow& before = player_shots_[static_cast<std::size_t>(i)];
    const bool flown = before.flag || before.X != shot.X || before.Y != shot.Y;
    if (!shot.flag && flown && shot.X == enemy.X && shot.Y == enemy.Y) return true;
  }
  return false;
}

void InvariantChecker::CheckNewGame(const MainFrm& frm) const {
  using namespace 設定ファイル;
  if (Life != 3 || Stage != 1 || Score != 0) {
    Fail("a new game starts with " + std::to_string(Life) + " lives, stage " + std::to_string(Stage) + " and score " +
         std::to_string(Score));
  }
  CheckPlayerAtStart(frm, "a new game");
  if (EnemiesOnBoard(frm) != 2) Fail("a new game starts with " + std::to_string(EnemiesOnBoard(frm)) + " enemies");
}

void InvariantChecker::CheckStageStart(const MainFrm& frm) const {
  const int stage = 設定ファイル::Stage;
  const std::string when = "stage " + std::to_string(stage);
  CheckPlayerAtStart(frm, when);
  const int expected = std::min(2 * stage, kCountedTankRows - 1);
  if (EnemiesOnBoard(frm) != expected) Fail(when + " starts with " + std::to_string(EnemiesOnBoard(frm)) + " enemies");
}

void InvariantChecker::CheckBanner(const MainFrm& frm) const {
  if (frm.TextLbl.Visible && (frm.Timer1.Enabled || frm.Timer2.Enabled)) Fail("a timer runs while a banner is up");
}

void InvariantChecker::Remember(const MainFrm& frm) {
  life_ = 設定ファイル::Life;
  stage_ = 設定ファイル::Stage;
  score_ = 設定ファイル::Score;
  for (int row = 0; row < kCountedTankRows; ++row) {
    on_board_[static_cast<std::size_t>(row)] = frm.TankData[static_cast<std::size_t>(row)].flag == 1;
  }
  first_free_row_ = 1;
  while (first_free_row_ < kCountedTankRows && on_board_[static_cast<std::size_t>(first_free_row_)]) ++first_free_row_;
  player_shots_ = frm.PlayerShotData;
}

// What is saved is what the ranking window showed: in order of score.
void InvariantChecker::RankingSaved(bool ok) {
  using namespace 設定ファイル;
  if (!ok) Fail("the ranking could not be saved");
  ++stats_.rankings_saved;
  int previous = std::numeric_limits<int>::max();
  for (int rank = 0; rank < kRanks; ++rank) {
    const std::string text = DisplayText(RankTable(kScore, rank));
    int score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (error != std::errc{} || end != text.data() + text.size())
      Fail("rank " + std::to_string(rank + 1) + " has the score \"" + text + "\"");
    if (score > previous) Fail("rank " + std::to_string(rank + 1) + " scores more than the rank above it");
    previous = score;
  }
}
