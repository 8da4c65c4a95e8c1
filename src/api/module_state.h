#pragma once

#include <cstdint>

namespace API定義 {

extern std::int16_t MenuSelect;  // 0 "GameStart", 1 "Ranking", 2 "End"
extern std::int16_t EndFlag;     // 1 once the ranking window was left by End or its close button

// Screen pixel position of the mouse at the last caption-strip press or drag step.
struct POINTAPI {
  std::int32_t X = 0;
  std::int32_t Y = 0;
};
extern POINTAPI DragPoint;

}  // namespace API定義
