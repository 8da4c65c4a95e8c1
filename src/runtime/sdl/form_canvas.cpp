#include "runtime/sdl/form_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "runtime/core/fatal_error.h"
#include "runtime/core/form.h"
#include "runtime/core/twips.h"
#include "runtime/sdl/form_painter.h"
#include "runtime/sdl/render.h"

namespace rt {

struct FormCanvas::Surface {
  Surface(SDL_Surface* s, int scale) : pixels(s), painter(scale) {}
  ~Surface() { SDL_FreeSurface(pixels); }
  SDL_Surface* pixels;
  FormPainter painter;
};

FormCanvas::FormCanvas(const Form& form, int scale) : form_(form), scale_(scale) {
  const int width = twips::DrawnPixels(form.Width, scale);
  const int height = twips::DrawnPixels(form.Height, scale);
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!pixels) throw FatalError(std::string("cannot make a picture of the window: ") + SDL_GetError());
  surface_ = std::make_unique<Surface>(pixels, scale);
}

FormCanvas::~FormCanvas() = default;

void FormCanvas::Draw() { RenderForm(form_, scale_, surface_->pixels); }

std::vector<FormCanvas::Area> FormCanvas::Paint(const FormDamage& damage) {
  std::vector<Area> areas;
  for (const SDL_Rect& area : surface_->painter.Paint(form_, damage, surface_->pixels)) {
    areas.push_back({area.x, area.y, area.w, area.h});
  }
  return areas;
}

int FormCanvas::Width() const { return surface_->pixels->w; }

int FormCanvas::Height() const { return surface_->pixels->h; }

std::uint32_t FormCanvas::PixelAt(int x, int y) const {
  const SDL_Surface* pixels = surface_->pixels;
  const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

std::optional<std::pair<int, int>> FormCanvas::FirstDifference(const FormCanvas& other) const {
  const int width = std::min(Width(), other.Width()), height = std::min(Height(), other.Height());
  const SDL_Surface* mine = surface_->pixels;
  const SDL_Surface* theirs = other.surface_->pixels;
  for (int y = 0; y < height; ++y) {
    // Whole rows first: the pictures are large and mostly the same.
    const auto* row = static_cast<const std::uint8_t*>(mine->pixels) + y * mine->pitch;
    const auto* other_row = static_cast<const std::uint8_t*>(theirs->pixels) + y * theirs->pitch;
    if (std::memcmp(row, other_row, static_cast<std::size_t>(width) * 4) == 0) continue;
    for (int x = 0; x < width; ++x) {
      if (PixelAt(x, y) != other.PixelAt(x, y)) return std::pair{x, y};
    }
  }
  if (Width() != other.Width() || Height() != other.Height()) return std::pair{width, height};
  return std::nullopt;
}

bool FormCanvas::SavePng(const std::filesystem::path& file) const {
  return IMG_SavePNG(surface_->pixels, file.c_str()) == 0;
}

}  // namespace rt
