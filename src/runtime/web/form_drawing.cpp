#include "runtime/web/form_drawing.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/caption_lines.h"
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

// Pixels at 96 dots per inch, times the window scale, as on the desktop.
std::int32_t FontPixels(double points, int scale) { return static_cast<std::int32_t>(std::lround(points * 96.0 / 72.0)) * scale; }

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
  item.font_pixels = FontPixels(label.Font.get().points, scale);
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
  items.reserve(2 + 2 * form.ZOrder().size());
  DrawItem canvas;
  canvas.op = DrawOp::Clear;
  canvas.box = {0, 0, twips::DrawnPixels(form.Width, scale), twips::DrawnPixels(form.Height, scale)};
  items.push_back(canvas);
  const Picture& background = form.Background;
  items.push_back(PictureItem(background, 0, 0, background.width(), background.height(), scale, picture_id));
  for (const Control* control : form.ZOrder()) {
    const auto* image = dynamic_cast<const Image*>(control);
    const auto* label = dynamic_cast<const Label*>(control);
    const bool shown = control->Visible;
    items.push_back(shown && image ? ImageItem(*image, scale, picture_id) : shown && label ? FillItem(*label, scale) : DrawItem{});
    items.push_back(shown && label ? TextItem(*label, scale) : DrawItem{});
  }
  return items;
}

std::vector<Box> Damage(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after) {
  if (after.empty()) return {};
  const Box canvas = after.front().box;
  if (before.size() != after.size() || before.front() != after.front()) return {canvas};
  std::vector<Box> parts;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (before[i] == after[i]) continue;
    for (const DrawItem* item : {&before[i], &after[i]}) {
      if (item->op != DrawOp::None && item->box.Intersects(canvas)) parts.push_back(item->box);
    }
  }
  return Merged(std::move(parts));
}

std::vector<DrawItem> Repaint(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after) {
  std::vector<DrawItem> repaint;
  for (const Box& part : Damage(before, after)) {
    DrawItem clip;
    clip.op = DrawOp::Clip;
    clip.box = part;
    repaint.push_back(clip);
    for (const DrawItem& item : after) {
      if (item.op != DrawOp::None && item.box.Intersects(part)) repaint.push_back(item);
    }
    clip.op = DrawOp::Unclip;
    repaint.push_back(clip);
  }
  return repaint;
}

}  // namespace rt
