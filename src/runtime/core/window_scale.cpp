#include "runtime/core/window_scale.h"

#include <algorithm>

namespace rt {

int ScaleToFit(int screen_width, int screen_height, int width, int height) {
  const int by_height = screen_height * 3 / 4 / height;
  const int by_width = screen_width / width;
  return std::max(1, std::min(by_height, by_width));
}

}  // namespace rt
