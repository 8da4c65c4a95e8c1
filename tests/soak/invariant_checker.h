#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

#include "battle/battle_tables.h"
#include "soak/soak_stats.h"

class MainFrm;

struct InvariantBroken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The rules of the game that hold between any two ticks, looked at after
// every pump of one program's run. Each check throws InvariantBroken at the
// first rule that does not hold.
class InvariantChecker {
 public:
  explicit InvariantChecker(SoakStats& stats) : stats_(stats) {}

  void Check(std::int64_t now);
  void RankingSaved(bool ok);

 private:
  static constexpr int kCells = 225;
  using Occupants = std::array<int, kCells>;  // the tank row on each cell, or -1
  // A player's shell is drawn first by the shell tick after the one it was fired in.
  enum class ShotSeen { Free, Unmoved, Shown };

  Occupants CheckTanks(const MainFrm& frm) const;
  void CheckBoard(const MainFrm& frm, const Occupants& occupants) const;
  void CheckShells(const MainFrm& frm, std::int64_t now);
  void CheckCounters(const MainFrm& frm);
  void CheckScore(const MainFrm& frm, int lost, int cleared);
  bool HitOnArrival(const MainFrm& frm) const;
  void CheckNewGame(const MainFrm& frm) const;
  void CheckStageStart(const MainFrm& frm) const;
  void CheckBanner(const MainFrm& frm) const;
  void Remember(const MainFrm& frm);

  SoakStats& stats_;
  bool playing_ = false;  // a game has started in this program
  std::int16_t life_ = 0, stage_ = 0, score_ = 0;
  std::array<bool, kCountedTankRows> on_board_{};
  int first_free_row_ = 1;  // where the next enemy appears
  PlayerShotTable player_shots_{};
  std::array<ShotSeen, kPlayerShots> shots_{};
  std::array<std::int64_t, kPlayerShots> fired_at_{};
};
