#include "runtime/web/form_drawing.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/caption_lines.h"
#include "runtime/core/damage.h"
#include "runtime/core/form.h"
#include "runtime/core/picture_data.h"
#include "runtime/core/twips.h"

namespace rt {
namespace {

// Beyond this many separate parts one part around them all is cheaper.
constexpr std::size_t kMostParts = 8;

Box BoxOf(const Control& control, int scale) {
  return {twips::DrawnPixels(control.Left, scale), twips::DrawnPixels(control.Top, scale),
          twips::DrawnPixels(control.Width, scale), twips::DrawnPixels(control.Height, scale)};
}

DrawItem PictureItem(const Picture& picture, int x, int y, int width, int height, int scale, const PictureIds& picture_id) {
  DrawItem item;
  if (picture.empty() || width <= 0 || height <= 0) return item;
  item.op = DrawOp::Picture;
  item.box = {x, y, width * scale, height * scale};
  item.picture = picture_id(*picture.data());
  return item;
}

DrawItem ImageItem(const Image& image, int scale, const PictureIds& picture_id) {
  const Box box = BoxOf(image, scale);
  const Picture& picture = image.Picture;
  return PictureItem(picture, box.x, box.y, std::min(picture.width(), box.w / scale), std::min(picture.height(), box.h / scale),
                     scale, picture_id);
}

DrawItem FillItem(const Label& label, int scale) {
  DrawItem item;
  if (label.BackStyle != BackStyle::Opaque) return item;
  item.op = DrawOp::Fill;
  item.box = BoxOf(label, scale);
  item.colour = label.BackColor;
  return item;
}

DrawItem TextItem(const Label& label, int scale) {
  DrawItem item;
  if (label.Caption.get().empty()) return item;
  item.op = DrawOp::Text;
  item.box = BoxOf(label, scale);
  item.colour = label.ForeColor;
  item.face = static_cast<std::int32_t>(label.Font.get().face);
  item.font_pixels = twips::FontPixels(label.Font.get().points, scale);
  item.align = static_cast<std::int32_t>(label.Alignment.get());
  for (const std::string& line : CaptionLines(label.Caption)) item.text += line + '\n';
  return item;
}

Box Around(const Box& a, const Box& b) {
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// Overlapping parts become one, until none overlap.
std::vector<Box> Merged(std::vector<Box> parts) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < parts.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < parts.size() && !merged; ++j) {
        if (!parts[i].Intersects(parts[j])) continue;
        parts[i] = Around(parts[i], parts[j]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  if (parts.size() > kMostParts) {
    Box all = parts.front();
    for (const Box& part : parts) all = Around(all, part);
    parts = {all};
  }
  return parts;
}

}  // namespace

bool Box::Intersects(const Box& other) const {
  return x < other.x + other.w && other.x < x + w && y < other.y + other.h && other.y < y + h;
}

std::vector<DrawItem> DrawForm(const Form& form, int scale, const PictureIds& picture_id) {
  std::vector<DrawItem> items;
  DrawItem canvas;
  canvas.op = DrawOp::Clear;
  canvas.box = {0, 0, twips::DrawnPixels(form.Width, scale), twips::DrawnPixels(form.Height, scale)};
  items.push_back(canvas);
  const Picture& background = form.Background;
  items.push_back(PictureItem(background, 0, 0, background.width(), background.height(), scale, picture_id));
  for (const Control* control : form.ZOrder()) {
    if (!control->Visible) continue;
    if (const auto* image = dynamic_cast<const Image*>(control)) {
      items.push_back(ImageItem(*image, scale, picture_id));
    } else if (const auto* label = dynamic_cast<const Label*>(control)) {
      items.push_back(FillItem(*label, scale));
      items.push_back(TextItem(*label, scale));
    }
  }
  std::erase_if(items, [](const DrawItem& item) { return item.op == DrawOp::None; });
  return items;
}

std::vector<Box> DamagedParts(const FormDamage& damage, const Box& size, int scale) {
  if (damage.whole) return {size};
  std::vector<Box> parts;
  for (const FormDamage::Change& change : damage.changes) {
    for (const auto& rect : {change.was, change.is}) {
      if (!rect) continue;
      const Box box{twips::DrawnPixels(rect->left, scale), twips::DrawnPixels(rect->top, scale),
                    twips::DrawnPixels(rect->width, scale), twips::DrawnPixels(rect->height, scale)};
      if (box.Intersects(size)) parts.push_back(box);
    }
  }
  return Merged(std::move(parts));
}

std::vector<DrawItem> Repaint(const std::vector<DrawItem>& frame, const std::vector<Box>& parts) {
  std::vector<DrawItem> repaint;
  for (const Box& part : parts) {
    DrawItem clip;
    clip.op = DrawOp::Clip;
    clip.box = part;
    repaint.push_back(clip);
    for (const DrawItem& item : frame) {
      if (item.box.Intersects(part)) repaint.push_back(item);
    }
    clip.op = DrawOp::Unclip;
    repaint.push_back(clip);
  }
  return repaint;
}

}  // namespace rt
