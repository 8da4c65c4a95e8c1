#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "runtime/core/calendar.h"

namespace 設定ファイル {

// A ranking cell: empty, text read from the file, a number or a date entered by a game.
using RankCell = std::variant<std::monostate, std::string, std::int16_t, rt::Date>;

enum RankField { kName = 0, kScore = 1, kStage = 2, kDate = 3 };
constexpr int kFields = 4;
constexpr int kRanks = 10;

// The four cells of one rank, field by field.
using RankRow = std::array<RankCell, kFields>;

// The ten best results, addressed (field, rank) with rank 0 the best.
class RankTableType {
 public:
  RankCell& operator()(int field, int rank) { return cells_.at(field).at(rank); }
  const RankCell& operator()(int field, int rank) const { return cells_.at(field).at(rank); }

 private:
  std::array<std::array<RankCell, kRanks>, kFields> cells_{};
};

extern RankTableType RankTable;

// What the ranking window and the high-score label show, and what is saved.
std::string DisplayText(const RankCell& cell);

}  // namespace 設定ファイル
