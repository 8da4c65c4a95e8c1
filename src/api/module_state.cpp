#include "api/module_state.h"

namespace API定義 {

std::int16_t MenuSelect = 0;
std::int16_t EndFlag = 0;
POINTAPI DragPoint;

}  // namespace API定義
