#include "runtime/web/page_canvases.h"

#include "runtime/core/picture_data.h"
#include "runtime/web/page_calls.h"

namespace rt {

std::int32_t PageCanvases::PictureId(const PictureData& picture) {
  auto [it, added] = pictures_.try_emplace(&picture, static_cast<std::int32_t>(pictures_.size()) + 1);
  if (added) tank_page_define_picture(it->second, picture.width, picture.height, picture.argb.data());
  return it->second;
}

void PageCanvases::Present(const Form& form, const FormDamage& damage, int canvas, int scale) {
  const std::vector<DrawItem> frame = DrawForm(form, scale, [this](const PictureData& picture) { return PictureId(picture); });
  const std::vector<DrawItem> repaint = Repaint(frame, DamagedParts(damage, frame.front().box, scale));
  if (repaint.empty()) return;
  // Records of kPageDrawRecord numbers: the operation, the box, then six
  // numbers that depend on the operation (see tank_page_draw).
  commands_.clear();
  texts_.clear();
  for (const DrawItem& item : repaint) {
    std::int32_t more[6] = {};
    switch (item.op) {
      case DrawOp::Clear: more[0] = scale; break;
      case DrawOp::Picture: more[0] = item.picture, more[1] = scale; break;
      case DrawOp::Fill: more[0] = static_cast<std::int32_t>(item.colour); break;
      case DrawOp::Text:
        more[0] = item.face, more[1] = item.font_pixels, more[2] = static_cast<std::int32_t>(item.colour), more[3] = item.align;
        more[4] = static_cast<std::int32_t>(texts_.size()), more[5] = static_cast<std::int32_t>(item.text.size());
        texts_ += item.text;
        break;
      case DrawOp::None:
      case DrawOp::Clip:
      case DrawOp::Unclip: break;
    }
    commands_.insert(commands_.end(), {static_cast<std::int32_t>(item.op), item.box.x, item.box.y, item.box.w, item.box.h});
    commands_.insert(commands_.end(), std::begin(more), std::end(more));
  }
  tank_page_draw(canvas, commands_.data(), static_cast<int>(commands_.size()), texts_.c_str());
}

}  // namespace rt
