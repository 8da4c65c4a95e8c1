#pragma once

#include <cstdint>
#include <vector>

namespace rt {

// The decoded pixels behind a Picture, row by row, 0xAARRGGBB.
struct PictureData {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

}  // namespace rt
