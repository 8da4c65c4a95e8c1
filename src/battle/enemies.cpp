#include "battle/main_frm.h"
#include "runtime/core/random_source.h"

namespace {

int RandomBelow(int n) { return static_cast<int>(rt::Rnd() * n); }

}  // namespace

// Rows above 100 would never move, fire, block or be hit, so the free-row
// search stops at 100.
void MainFrm::EnemyShow() {
  int row = 1;
  while (row <= 100 && TankData[static_cast<std::size_t>(row)].flag != 0) ++row;
  if (row > 100) return;
  TankRow& tank = TankData[static_cast<std::size_t>(row)];
  tank.flag = 1;
  // Any other row of 0 to 100 bars its cell, on the board or not; a row never
  // used stands at (0, 0). Rows 0 to 100 bar at most 101 of the 196 cells.
  auto taken = [&] {
    for (int other = 0; other < kCountedTankRows; ++other) {
      const TankRow& t = TankData[static_cast<std::size_t>(other)];
      if (other != row && t.X == tank.X && t.Y == tank.Y) return true;
    }
    return false;
  };
  do {
    tank.X = RandomBelow(BoardSize - 1);
    tank.Y = RandomBelow(BoardSize - 1);
  } while (taken());
  tank.facing = kRandomDirections[static_cast<std::size_t>(RandomBelow(4))];
  tank.kind = RandomBelow(2);
  XY_to_Num(tank.X, tank.Y);
  EnemyTankDraw(CellNum, row);
}

const rt::Image* MainFrm::EnemyPicture(int kind, Direction facing) const {
  const bool red = kind == 0;
  switch (facing) {
    case Direction::Up: return red ? &RedTankUpImg : &GreenTankUpImg;
    case Direction::Down: return red ? &RedTankDownImg : &GreenTankDownImg;
    case Direction::Left: return red ? &RedTankLeftImg : &GreenTankLeftImg;
    case Direction::Right: return red ? &RedTankRightImg : &GreenTankRightImg;
    case Direction::None: break;
  }
  return nullptr;
}

void MainFrm::EnemyTankDraw(const std::int16_t& cell, int row) {
  const TankRow& tank = TankData[static_cast<std::size_t>(row)];
  if (const rt::Image* picture = EnemyPicture(tank.kind, tank.facing)) CharImg[cell].Picture = picture->Picture;
}

// Every enemy on the board steps or fires at random; a step that an edge or
// a tank blocks is chosen again, so a walled-in tank always ends up firing.
void MainFrm::Timer2_Timer() {
  for (int i = 1; i <= 100; ++i) {
    TankRow& tank = TankData[static_cast<std::size_t>(i)];
    if (tank.flag != 1) continue;
    for (;;) {
      const int action = RandomBelow(5);
      if (action == 4) {
        EnemyFire(tank);
        break;
      }
      const Direction step = kRandomDirections[static_cast<std::size_t>(action)];
      const int X = tank.X + DeltaX(step);
      const int Y = tank.Y + DeltaY(step);
      XY_to_Num(X, Y);
      const bool on_board = X >= 0 && X <= BoardSize - 1 && Y >= 0 && Y <= BoardSize - 1;
      if (!on_board || TankOverCheck(X, Y) != 1) continue;
      tank.facing = step;
      XY_to_Num(tank.X, tank.Y);
      PicDel(CellNum);
      tank.X = X;
      tank.Y = Y;
      XY_to_Num(tank.X, tank.Y);
      EnemyTankDraw(CellNum, i);
      break;
    }
  }
}

void MainFrm::EnemyFire(const TankRow& tank) {
  for (int j = 0; j <= 100; ++j) {
    ShotRow& shot = EnemyShotData[static_cast<std::size_t>(j)];
    if (shot.flag) continue;
    EnBallImg[j].Left = X_to_Left(tank.X) + 60;
    EnBallImg[j].Top = Y_to_Top(tank.Y) + 360;
    EnBallImg[j].Visible = true;
    shot = {true, tank.X, tank.Y, tank.facing};
    return;
  }
}
