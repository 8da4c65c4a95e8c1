#include "ranking/game_counters.h"

namespace 設定ファイル {

std::int16_t Life = 0;
std::int16_t Stage = 0;
std::int16_t Score = 0;

}  // namespace 設定ファイル
