#include "runtime/sdl/picture_surfaces.h"

#include <map>
#include <utility>

namespace rt {
namespace {

struct Surfaces {
  ~Surfaces() {
    for (auto& [key, surface] : made) SDL_FreeSurface(surface);
  }
  std::map<std::pair<const PictureData*, int>, SDL_Surface*> made;
};

SDL_Surface* Wrap(const PictureData& picture) {
  // SDL only reads these pixels.
  void* pixels = const_cast<std::uint32_t*>(picture.argb.data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, 32,
                                                            picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface) SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  return surface;
}

SDL_Surface* Enlarge(SDL_Surface* source, int scale) {
  SDL_Surface* scaled =
      SDL_CreateRGBSurfaceWithFormat(0, source->w * scale, source->h * scale, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!scaled) return nullptr;
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(source, nullptr, scaled, nullptr);
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
  return scaled;
}

}  // namespace

SDL_Surface* SurfaceOf(const PictureData& picture, int scale) {
  static Surfaces surfaces;
  SDL_Surface*& surface = surfaces.made[{&picture, scale}];
  if (!surface) surface = scale == 1 ? Wrap(picture) : Enlarge(SurfaceOf(picture, 1), scale);
  return surface;
}

}  // namespace rt
