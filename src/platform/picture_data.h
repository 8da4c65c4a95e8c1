#pragma once

#include <SDL.h>

#include <map>

namespace rt {

// The decoded pixels behind a Picture, as a 32-bit ARGB surface.
struct PictureData {
  explicit PictureData(SDL_Surface* s) : surface(s) {}
  ~PictureData() {
    SDL_FreeSurface(surface);
    for (auto& [scale, scaled] : enlarged) SDL_FreeSurface(scaled);
  }
  PictureData(const PictureData&) = delete;
  PictureData& operator=(const PictureData&) = delete;

  // The pixels at an integer scale, enlarged once (nearest neighbour) and kept.
  SDL_Surface* At(int scale) const;

  SDL_Surface* surface;
  mutable std::map<int, SDL_Surface*> enlarged;
};

}  // namespace rt
