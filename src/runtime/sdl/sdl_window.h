#pragma once

#include <SDL.h>

#include <vector>

namespace rt {

// One borderless, always-on-top top-level window with a plain framebuffer.
// Created hidden.
class SdlWindow {
 public:
  SdlWindow(const char* title, const SDL_Rect& placement);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Handle() const { return window_; }
  Uint32 Id() const { return SDL_GetWindowID(window_); }
  bool Shown() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) != 0; }
  // Mapped and not minimised: what is drawn can be seen.
  bool Viewable() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    return (flags & (SDL_WINDOW_SHOWN | SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == SDL_WINDOW_SHOWN;
  }

  // The pixels to draw into, valid until the window is resized.
  SDL_Surface* Surface();
  // Puts what was drawn on the screen: all of it, or these areas.
  void Update();
  void Update(const std::vector<SDL_Rect>& areas);

 private:
  SDL_Window* window_;
};

}  // namespace rt
