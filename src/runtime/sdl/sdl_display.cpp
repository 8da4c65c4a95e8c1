#include "runtime/sdl/sdl_display.h"

#include <algorithm>

namespace rt {

SDL_Rect UsableScreen() {
  SDL_Rect bounds{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) return bounds;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0) return {0, 0, mode.w, mode.h};
  return {0, 0, 0, 0};
}

SDL_Point CentredOn(const SDL_Rect& screen, int width, int height) {
  return {screen.x + std::max(0, (screen.w - width) / 2), screen.y + std::max(0, (screen.h - height) / 2)};
}

}  // namespace rt
