#include "runtime/sdl/render.h"

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/core/caption_lines.h"
#include "runtime/core/form.h"
#include "runtime/core/picture_data.h"
#include "runtime/core/twips.h"
#include "runtime/sdl/fonts.h"
#include "runtime/sdl/picture_surfaces.h"

namespace rt {
namespace {

SDL_Rect RectOf(const Control& control, int scale) {
  return PixelRect({control.Left, control.Top, control.Width, control.Height}, scale);
}

// Draws `picture` from (x, y), cut to `clip_w` × `clip_h` pixels of its own size.
void DrawPicture(const Picture& picture, int x, int y, int clip_w, int clip_h, int scale, SDL_Surface* target) {
  if (picture.empty()) return;
  SDL_Surface* source = SurfaceOf(*picture.data(), scale);
  if (!source) return;
  SDL_Rect from{0, 0, std::min(source->w, clip_w * scale), std::min(source->h, clip_h * scale)};
  SDL_Rect to{x, y, from.w, from.h};
  SDL_BlitSurface(source, &from, target, &to);
}

SDL_Color Color(std::uint32_t rgb) {
  return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
}

// A label's text, drawn once per caption, font and colour.
class TextCache {
 public:
  ~TextCache() {
    for (auto& [label, entry] : entries_) SDL_FreeSurface(entry.surface);
  }

  SDL_Surface* For(const Label& label, int scale) {
    Key key{label.Caption, label.Font, label.ForeColor, label.Alignment, label.Width, scale};
    Entry& entry = entries_[&label];
    if (entry.surface && entry.key == key) return entry.surface;
    SDL_FreeSurface(entry.surface);
    entry = {key, Draw(label, scale)};
    return entry.surface;
  }

 private:
  struct Key {
    std::string caption;
    Font font;
    std::uint32_t color;
    Alignment alignment;
    int width, scale;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct Entry {
    Key key;
    SDL_Surface* surface = nullptr;
  };

  static SDL_Surface* Draw(const Label& label, int scale) {
    TTF_Font* font = OpenFont(label.Font.get().face, twips::FontPixels(label.Font.get().points, scale));
    const int width = twips::DrawnPixels(label.Width, scale);
    const std::vector<std::string> lines = CaptionLines(label.Caption);
    const int skip = TTF_FontLineSkip(font);
    SDL_Surface* text = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(skip, 1) * static_cast<int>(lines.size()),
                                                       32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(text, nullptr, 0);
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    int y = 0;
    for (const std::string& line : lines) {
      if (!line.empty()) {
        if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), Color(label.ForeColor))) {
          int x = 0;
          if (label.Alignment == Alignment::Right) x = width - rendered->w;
          if (label.Alignment == Alignment::Center) x = (width - rendered->w) / 2;
          SDL_Rect to{x, y, rendered->w, rendered->h};
          SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
          SDL_BlitSurface(rendered, nullptr, text, &to);
          SDL_FreeSurface(rendered);
        }
      }
      y += skip;
    }
    return text;
  }

  std::map<const Label*, Entry> entries_;
};

TextCache& Texts() {
  static TextCache cache;
  return cache;
}

void DrawLabel(const Label& label, int scale, SDL_Surface* target) {
  SDL_Rect box = RectOf(label, scale);
  if (label.BackStyle == BackStyle::Opaque) {
    const SDL_Color c = Color(label.BackColor);
    SDL_FillRect(target, &box, SDL_MapRGB(target->format, c.r, c.g, c.b));
  }
  if (label.Caption.get().empty()) return;
  SDL_Surface* text = Texts().For(label, scale);
  SDL_Rect from{0, 0, std::min(text->w, box.w), std::min(text->h, box.h)};
  SDL_BlitSurface(text, &from, target, &box);
}

}  // namespace

SDL_Rect PixelRect(const TwipsRect& box, int scale) {
  return {twips::DrawnPixels(box.left, scale), twips::DrawnPixels(box.top, scale), twips::DrawnPixels(box.width, scale),
          twips::DrawnPixels(box.height, scale)};
}

void DrawBackground(const Form& form, int scale, SDL_Surface* target) {
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  const Picture& background = form.Background;
  DrawPicture(background, 0, 0, background.width(), background.height(), scale, target);
}

void DrawControl(const Control& control, int scale, SDL_Surface* target) {
  if (!control.Visible) return;
  if (const auto* image = dynamic_cast<const Image*>(&control)) {
    const SDL_Rect box = RectOf(*image, scale);
    DrawPicture(image->Picture, box.x, box.y, box.w / scale, box.h / scale, scale, target);
  } else if (const auto* label = dynamic_cast<const Label*>(&control)) {
    DrawLabel(*label, scale, target);
  }
}

std::optional<SDL_Rect> DrawnArea(const Control& control, int scale) {
  if (!control.Visible) return std::nullopt;
  const auto* image = dynamic_cast<const Image*>(&control);
  if (image && image->Picture.get().empty()) return std::nullopt;
  return RectOf(control, scale);
}

void RenderForm(const Form& form, int scale, SDL_Surface* target) {
  DrawBackground(form, scale, target);
  for (const Control* control : form.ZOrder()) DrawControl(*control, scale, target);
}

}  // namespace rt
