#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

namespace rt {

struct X11Window {
  Display* display;
  ::Window window;
};

// The X connection and window behind an SDL window; nothing off X11.
std::optional<X11Window> X11WindowOf(SDL_Window* window);

// Asks the X server to tell when the window becomes fully hidden by others,
// and when it is seen again.
void WatchVisibility(const X11Window& window);
struct VisibilityChange {
  ::Window window;
  bool fully_hidden;
};
// What the X event behind an SDL_SYSWMEVENT says of a window's visibility.
std::optional<VisibilityChange> VisibilityChangeOf(const SDL_SysWMmsg& message);

// Sends what Xlib holds, then sleeps until the X server has something to
// say, `also` is readable, or `timeout_ms` passes (-1: no limit). Returns at
// once when events are already waiting, in SDL's queue or in Xlib's. True
// when X may have something to say. One poll() when all is quiet.
bool WaitForX11Input(Display* display, int also, int timeout_ms);

// An X event of the pointer: the window it went to and the pointer's
// position on the screen, which X puts in every such event.
struct X11PointerEvent {
  ::Window window;
  SDL_Point on_screen;
  bool motion;
};
std::optional<X11PointerEvent> X11PointerEventOf(const SDL_SysWMmsg& message);

bool IsX11WindowOf(SDL_Window* window, ::Window x11_window);

}  // namespace rt
