#include "runtime/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "runtime/core/fatal_error.h"

namespace rt {

std::shared_ptr<const PictureData> ReadPictureFile(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) throw FatalError("cannot read the picture " + file.string() + ": " + IMG_GetError());
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!converted) throw FatalError("cannot decode the picture " + file.string() + ": " + SDL_GetError());
  auto picture = std::make_shared<PictureData>();
  picture->width = converted->w;
  picture->height = converted->h;
  picture->argb.resize(static_cast<std::size_t>(converted->w) * static_cast<std::size_t>(converted->h));
  for (int y = 0; y < converted->h; ++y) {
    std::memcpy(&picture->argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(converted->w)],
                static_cast<const Uint8*>(converted->pixels) + y * converted->pitch,
                static_cast<std::size_t>(converted->w) * sizeof(std::uint32_t));
  }
  SDL_FreeSurface(converted);
  return picture;
}

}  // namespace rt
