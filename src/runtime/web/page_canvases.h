#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/web/form_drawing.h"

namespace rt {

// The forms' canvases in the page: each frame redraws only where it differs
// from the one before, in one call to the page.
class PageCanvases {
 public:
  void Present(const Form& form, int canvas, int scale);
  // The next frame of every canvas is drawn whole (a font came in).
  void DrawWholeNextTime() { frames_.clear(); }

 private:
  std::int32_t PictureId(const PictureData& picture);

  std::map<const PictureData*, std::int32_t> pictures_;
  std::map<int, std::vector<DrawItem>> frames_;
  std::vector<std::int32_t> commands_;
  std::string texts_;
};

}  // namespace rt
