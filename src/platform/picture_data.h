#pragma once

#include <SDL.h>

namespace rt {

// The decoded pixels behind a Picture, as a 32-bit ARGB surface.
struct PictureData {
  explicit PictureData(SDL_Surface* s) : surface(s) {}
  ~PictureData() { SDL_FreeSurface(surface); }
  PictureData(const PictureData&) = delete;
  PictureData& operator=(const PictureData&) = delete;

  SDL_Surface* surface;
};

}  // namespace rt
