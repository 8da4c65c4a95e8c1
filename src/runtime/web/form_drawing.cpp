#include "runtime/web/form_drawing.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/caption_lines.h"
#include "runtime/core/form.h"
#include "runtime/core/picture_data.h"
#include "runtime/core/twips.h"
#include "runtime/web/page_calls.h"

namespace rt {
namespace {

struct Box {
  std::int32_t x, y, w, h;
};

Box BoxOf(const Control& control, int scale) {
  return {twips::DrawnPixels(control.Left, scale), twips::DrawnPixels(control.Top, scale),
          twips::DrawnPixels(control.Width, scale), twips::DrawnPixels(control.Height, scale)};
}

// Pixels at 96 dots per inch, times the window scale, as on the desktop.
std::int32_t FontPixels(double points, int scale) { return static_cast<std::int32_t>(std::lround(points * 96.0 / 72.0)) * scale; }

}  // namespace

void FormDrawing::Put(DrawCommand command, std::initializer_list<std::int32_t> values) {
  commands_.push_back(static_cast<std::int32_t>(command));
  commands_.insert(commands_.end(), values);
}

int FormDrawing::PictureId(const PictureData& picture) {
  auto [it, added] = pictures_.try_emplace(&picture, static_cast<int>(pictures_.size()) + 1);
  if (added) tank_page_define_picture(it->second, picture.width, picture.height, picture.argb.data());
  return it->second;
}

void FormDrawing::Draw(const Form& form, int canvas_id, int scale) {
  commands_.clear();
  texts_.clear();
  Put(DrawCommand::Clear, {twips::DrawnPixels(form.Width, scale), twips::DrawnPixels(form.Height, scale), scale});
  const Picture& background = form.Background;
  if (!background.empty()) Put(DrawCommand::Picture, {PictureId(*background.data()), 0, 0, background.width(), background.height()});
  for (const Control* control : form.ZOrder()) {
    if (!control->Visible) continue;
    const Box box = BoxOf(*control, scale);
    if (const auto* image = dynamic_cast<const Image*>(control)) {
      const Picture& picture = image->Picture;
      if (picture.empty()) continue;
      Put(DrawCommand::Picture, {PictureId(*picture.data()), box.x, box.y, std::min(picture.width(), box.w / scale),
                                 std::min(picture.height(), box.h / scale)});
    } else if (const auto* label = dynamic_cast<const Label*>(control)) {
      if (label->BackStyle == BackStyle::Opaque) Put(DrawCommand::Fill, {box.x, box.y, box.w, box.h, static_cast<std::int32_t>(label->BackColor)});
      if (label->Caption.get().empty()) continue;
      const auto offset = static_cast<std::int32_t>(texts_.size());
      for (const std::string& line : CaptionLines(label->Caption)) texts_ += line + '\n';
      texts_.pop_back();
      const rt::Font& font = label->Font;
      Put(DrawCommand::Text, {box.x, box.y, box.w, box.h, static_cast<std::int32_t>(font.face), FontPixels(font.points, scale),
                              static_cast<std::int32_t>(label->ForeColor), static_cast<std::int32_t>(label->Alignment.get()), offset,
                              static_cast<std::int32_t>(texts_.size()) - offset});
    }
  }
  texts_.push_back('\0');
  tank_page_draw(canvas_id, commands_.data(), static_cast<int>(commands_.size()), texts_.c_str());
}

}  // namespace rt
