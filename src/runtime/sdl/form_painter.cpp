#include "runtime/sdl/form_painter.h"

#include <algorithm>

#include "runtime/core/form.h"
#include "runtime/core/twips.h"
#include "runtime/sdl/render.h"

namespace rt {
namespace {

// Past this many areas, one box around them all is cheaper to draw and send.
constexpr std::size_t kMostAreas = 16;

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both;
  SDL_UnionRect(&a, &b, &both);
  return both;
}

// Overlapping areas become one, so that no pixel is drawn twice: a picture
// blended twice would come out darker.
std::vector<SDL_Rect> Disjoint(std::vector<SDL_Rect> areas) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        if (!SDL_HasIntersection(&areas[i], &areas[j])) continue;
        areas[i] = Union(areas[i], areas[j]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        break;
      }
    }
  }
  if (areas.size() > kMostAreas) {
    SDL_Rect all = areas.front();
    for (const SDL_Rect& area : areas) all = Union(all, area);
    areas = {all};
  }
  return areas;
}

SDL_Rect WholeOf(const Form& form, int scale) {
  return {0, 0, twips::DrawnPixels(form.Width, scale), twips::DrawnPixels(form.Height, scale)};
}

}  // namespace

FormPainter::~FormPainter() { SDL_FreeSurface(bottom_); }

std::vector<SDL_Rect> FormPainter::Paint(const Form& form, const FormDamage& damage, SDL_Surface* target) {
  const SDL_Rect whole = WholeOf(form, scale_);
  if (damage.whole || !bottom_ || bottom_->w != whole.w || bottom_->h != whole.h ||
      bottom_->format->format != target->format->format) {
    SDL_FreeSurface(bottom_);
    // In the target's format, so that a copy of it is a plain copy.
    bottom_ = SDL_CreateRGBSurfaceWithFormat(0, whole.w, whole.h, target->format->BitsPerPixel, target->format->format);
    if (!bottom_) return {};
    SDL_SetSurfaceBlendMode(bottom_, SDL_BLENDMODE_NONE);
    Rebuild(form);
    target_lost_ = true;
  } else {
    const std::size_t split = split_;
    LowerSplit(damage);
    DrawBottom(form, split_ < split ? std::vector<SDL_Rect>{whole} : Areas(damage, true));
  }
  std::vector<SDL_Rect> areas = target_lost_ ? std::vector<SDL_Rect>{whole} : Areas(damage, false);
  DrawTop(form, areas, target);
  target_lost_ = false;
  return areas;
}

void FormPainter::Rebuild(const Form& form) {
  place_.clear();
  const std::vector<Control*>& z_order = form.ZOrder();
  split_ = z_order.size();
  for (std::size_t i = 0; i < z_order.size(); ++i) place_[z_order[i]] = i;
  // Controls unloaded since are forgotten.
  std::erase_if(changes_, [this](const auto& counted) { return !place_.contains(counted.first); });
  for (const auto& [control, count] : changes_) {
    if (count >= 2) split_ = std::min(split_, place_[control]);
  }
  DrawBottom(form, {WholeOf(form, scale_)});
}

// A control that changes a second time leaves the bottom, and with it every
// control above it.
void FormPainter::LowerSplit(const FormDamage& damage) {
  for (const FormDamage::Change& change : damage.changes) {
    if (++changes_[change.control] < 2) continue;
    if (const auto it = place_.find(change.control); it != place_.end()) split_ = std::min(split_, it->second);
  }
}

void FormPainter::DrawBottom(const Form& form, const std::vector<SDL_Rect>& areas) {
  for (const SDL_Rect& area : areas) {
    SDL_SetClipRect(bottom_, &area);
    DrawBackground(form, scale_, bottom_);
  }
  DrawControls(form, 0, split_, areas, bottom_);
}

void FormPainter::DrawTop(const Form& form, const std::vector<SDL_Rect>& areas, SDL_Surface* target) const {
  SDL_SetClipRect(target, nullptr);
  for (SDL_Rect area : areas) {
    SDL_Rect to = area;
    SDL_BlitSurface(bottom_, &area, target, &to);
  }
  DrawControls(form, split_, form.ZOrder().size(), areas, target);
}

void FormPainter::DrawControls(const Form& form, std::size_t from, std::size_t to, const std::vector<SDL_Rect>& areas,
                               SDL_Surface* target) const {
  const std::vector<Control*>& z_order = form.ZOrder();
  for (std::size_t i = from; i < to && i < z_order.size(); ++i) {
    const auto drawn = DrawnArea(*z_order[i], scale_);
    if (!drawn) continue;
    for (const SDL_Rect& area : areas) {
      if (!SDL_HasIntersection(&*drawn, &area)) continue;
      SDL_SetClipRect(target, &area);
      DrawControl(*z_order[i], scale_, target);
    }
  }
  SDL_SetClipRect(target, nullptr);
}

// Where the changed controls were and are drawn; only those in the bottom
// when `bottom_only`.
std::vector<SDL_Rect> FormPainter::Areas(const FormDamage& damage, bool bottom_only) const {
  const SDL_Rect whole = bottom_ ? SDL_Rect{0, 0, bottom_->w, bottom_->h} : SDL_Rect{};
  std::vector<SDL_Rect> areas;
  const auto add = [&](const std::optional<TwipsRect>& box) {
    if (!box) return;
    const SDL_Rect drawn = PixelRect(*box, scale_);
    SDL_Rect area;
    if (SDL_IntersectRect(&drawn, &whole, &area)) areas.push_back(area);
  };
  for (const FormDamage::Change& change : damage.changes) {
    const auto it = place_.find(change.control);
    if (bottom_only && (it == place_.end() || it->second >= split_)) continue;
    add(change.was);
    add(change.is);
  }
  return Disjoint(std::move(areas));
}

}  // namespace rt
