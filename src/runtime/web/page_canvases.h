#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/web/form_drawing.h"

namespace rt {

// The forms' canvases in the page: a present draws the damaged parts again,
// in one call to the page.
class PageCanvases {
 public:
  void Present(const Form& form, const FormDamage& damage, int canvas, int scale);

 private:
  std::int32_t PictureId(const PictureData& picture);

  std::map<const PictureData*, std::int32_t> pictures_;
  std::vector<std::int32_t> commands_;
  std::string texts_;
};

}  // namespace rt
