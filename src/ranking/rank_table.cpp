#include "ranking/rank_table.h"

namespace 設定ファイル {

RankTableType RankTable;

std::string DisplayText(const RankCell& cell) {
  struct Text {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int16_t number) const { return std::to_string(number); }
    std::string operator()(rt::Date date) const { return rt::ShortDateText(date); }
  };
  return std::visit(Text{}, cell);
}

}  // namespace 設定ファイル
