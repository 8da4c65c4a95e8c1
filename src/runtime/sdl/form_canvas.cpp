#include "runtime/sdl/form_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include "runtime/core/fatal_error.h"
#include "runtime/core/form.h"
#include "runtime/core/twips.h"
#include "runtime/sdl/render.h"

namespace rt {

struct FormCanvas::Surface {
  explicit Surface(SDL_Surface* s) : pixels(s) {}
  ~Surface() { SDL_FreeSurface(pixels); }
  SDL_Surface* pixels;
};

FormCanvas::FormCanvas(const Form& form, int scale) : form_(form), scale_(scale) {
  const int width = twips::DrawnPixels(form.Width, scale);
  const int height = twips::DrawnPixels(form.Height, scale);
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!pixels) throw FatalError(std::string("cannot make a picture of the window: ") + SDL_GetError());
  surface_ = std::make_unique<Surface>(pixels);
}

FormCanvas::~FormCanvas() = default;

void FormCanvas::Draw() { RenderForm(form_, scale_, surface_->pixels); }

int FormCanvas::Width() const { return surface_->pixels->w; }

int FormCanvas::Height() const { return surface_->pixels->h; }

std::uint32_t FormCanvas::PixelAt(int x, int y) const {
  const SDL_Surface* pixels = surface_->pixels;
  const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

bool FormCanvas::SavePng(const std::filesystem::path& file) const {
  return IMG_SavePNG(surface_->pixels, file.c_str()) == 0;
}

}  // namespace rt
