#pragma once

#include <cstdint>

namespace 設定ファイル {

extern std::int16_t Life;   // lives left; 0 ends the game
extern std::int16_t Stage;  // stage being played
extern std::int16_t Score;  // may go below zero

}  // namespace 設定ファイル
