#pragma once

#include <cstdint>
#include <vector>

namespace rt {

// The decoded pixels behind a Picture, row by row, 0xAARRGGBB. A host that
// never draws may read the size alone and leave the pixels empty.
struct PictureData {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

}  // namespace rt
