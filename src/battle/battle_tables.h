#pragma once

#include <array>

#include "battle/direction.h"

// Row 0 is the player, rows 1 up enemies. A never-used row reads as free at (0, 0).
struct TankRow {
  int flag = 0;  // 1 while the tank is on the board
  int X = 0;
  int Y = 0;
  Direction facing = Direction::None;
  int kind = 0;  // enemy colour: 0 red, 1 green
};

struct ShotRow {
  bool flag = false;  // in flight
  int X = 0;
  int Y = 0;
  Direction dir = Direction::None;
};

constexpr int kTankRows = 201;       // 0 to 200
constexpr int kCountedTankRows = 101;  // rows 0 to 100 block, get hit and count for a clear
constexpr int kPlayerShots = 3;
constexpr int kEnemyShots = 101;

using TankTable = std::array<TankRow, kTankRows>;
using PlayerShotTable = std::array<ShotRow, kPlayerShots>;
using EnemyShotTable = std::array<ShotRow, kEnemyShots>;
