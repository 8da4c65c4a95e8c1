#include "runtime/sdl/picture_surfaces.h"

#include <algorithm>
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

// A picture without a see-through pixel is copied: blending it gives the
// same pixels, only slower.
SDL_BlendMode BlendModeOf(const PictureData& picture) {
  const bool opaque =
      std::all_of(picture.argb.begin(), picture.argb.end(), [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
  return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

SDL_Surface* Wrap(const PictureData& picture) {
  // SDL only reads these pixels.
  void* pixels = const_cast<std::uint32_t*>(picture.argb.data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, 32,
                                                            picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface) SDL_SetSurfaceBlendMode(surface, BlendModeOf(picture));
  return surface;
}

SDL_Surface* Enlarge(SDL_Surface* source, int scale) {
  SDL_Surface* scaled =
      SDL_CreateRGBSurfaceWithFormat(0, source->w * scale, source->h * scale, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!scaled) return nullptr;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(source, &mode);
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(source, nullptr, scaled, nullptr);
  SDL_SetSurfaceBlendMode(source, mode);
  SDL_SetSurfaceBlendMode(scaled, mode);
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
