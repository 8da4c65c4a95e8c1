#include "platform/picture.h"

#include <SDL_image.h>

#include <map>

#include "platform/asset_folder.h"
#include "platform/fatal_error.h"
#include "platform/picture_data.h"

namespace rt {

SDL_Surface* PictureData::At(int scale) const {
  if (scale == 1) return surface;
  SDL_Surface*& scaled = enlarged[scale];
  if (!scaled) {
    scaled = SDL_CreateRGBSurfaceWithFormat(0, surface->w * scale, surface->h * scale, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!scaled) return surface;
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(surface, nullptr, scaled, nullptr);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
  }
  return scaled;
}

int Picture::width() const { return data_ ? data_->surface->w : 0; }

int Picture::height() const { return data_ ? data_->surface->h : 0; }

Picture LoadPicture(const std::string& name) {
  static std::map<std::string, Picture> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;

  const auto path = AssetFolder() / name;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw FatalError("cannot read the picture " + path.string() + ": " + IMG_GetError());
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!converted) throw FatalError("cannot decode the picture " + path.string() + ": " + SDL_GetError());
  SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_BLEND);
  Picture picture(std::make_shared<const PictureData>(converted));
  cache.emplace(name, picture);
  return picture;
}

}  // namespace rt
