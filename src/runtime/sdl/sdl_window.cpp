#include "runtime/sdl/sdl_window.h"

#include <string>

#include "runtime/core/fatal_error.h"

namespace rt {

SdlWindow::SdlWindow(const char* title, const SDL_Rect& placement)
    : window_(SDL_CreateWindow(title, placement.x, placement.y, placement.w, placement.h,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP)) {
  if (!window_) throw FatalError(std::string("cannot create a window: ") + SDL_GetError());
}

SdlWindow::~SdlWindow() { SDL_DestroyWindow(window_); }

SDL_Surface* SdlWindow::Surface() { return SDL_GetWindowSurface(window_); }

void SdlWindow::Update() { SDL_UpdateWindowSurface(window_); }

void SdlWindow::Update(const std::vector<SDL_Rect>& areas) {
  SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
}

}  // namespace rt
