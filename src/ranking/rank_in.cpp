#include "ranking/rank_in.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "ranking/rank_table.h"

namespace 設定ファイル {
namespace {

// Any plain decimal integer is a number; one past the range of `long` counts as
// its nearest end, which compares the same with every 16-bit score.
std::optional<long> AsNumber(const RankCell& cell) {
  if (std::holds_alternative<std::monostate>(cell)) return 0;
  if (const auto* number = std::get_if<std::int16_t>(&cell)) return *number;
  if (const auto* text = std::get_if<std::string>(&cell)) {
    std::size_t begin = text->find_first_not_of(" \t");
    std::size_t end = text->find_last_not_of(" \t");
    if (begin == std::string::npos) return std::nullopt;
    if ((*text)[begin] == '+') ++begin;
    long value = 0;
    const char* last = text->data() + end + 1;
    auto [ptr, error] = std::from_chars(text->data() + begin, last, value);
    if (ptr != last) return std::nullopt;
    if (error == std::errc{}) return value;
    if (error == std::errc::result_out_of_range) {
      return (*text)[begin] == '-' ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
    }
  }
  return std::nullopt;
}

// A stored score that is not a number cannot be compared; that counts as beaten.
bool Beats(std::int16_t score, const RankCell& cell) {
  const std::optional<long> number = AsNumber(cell);
  return !number || score > *number;
}

}  // namespace

int RankInPlace(std::int16_t score) {
  if (!Beats(score, RankTable(kScore, kRanks - 1))) return -1;
  int place = kRanks - 1;
  for (int r = kRanks - 1; r >= 0; --r) {
    if (Beats(score, RankTable(kScore, r))) place = r;
  }
  return place;
}

void MakeRoom(int place) {
  for (int r = kRanks - 1; r >= place + 1; --r) {
    for (int f = 0; f < kFields; ++f) RankTable(f, r) = RankTable(f, r - 1);
  }
}

bool EnterAgain(const RankRow& result) {
  const int place = RankInPlace(std::get<std::int16_t>(result[kScore]));
  if (place < 0) return false;
  MakeRoom(place);
  for (int f = 0; f < kFields; ++f) RankTable(f, place) = result[static_cast<std::size_t>(f)];
  return true;
}

}  // namespace 設定ファイル
