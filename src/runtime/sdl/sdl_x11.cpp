#include "runtime/sdl/sdl_x11.h"

#include <poll.h>

namespace rt {

std::optional<X11Window> X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}

bool WaitForX11Input(Display* display, int also, int timeout_ms) {
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
  // Drawing may have read events into Xlib's queue, where poll() cannot see
  // them. Looking there costs no system call; nor does a flush of nothing.
  if (XEventsQueued(display, QueuedAlready) > 0) return true;
  XFlush(display);
  pollfd wanted[] = {{ConnectionNumber(display), POLLIN, 0}, {also, POLLIN, 0}};
  poll(wanted, 2, timeout_ms);
  return wanted[0].revents != 0;
}

std::optional<X11PointerEvent> X11PointerEventOf(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const XEvent& event = message.msg.x11.event;
  switch (event.type) {
    case MotionNotify: return X11PointerEvent{event.xmotion.window, {event.xmotion.x_root, event.xmotion.y_root}, true};
    case ButtonPress:
    case ButtonRelease:
      return X11PointerEvent{event.xbutton.window, {event.xbutton.x_root, event.xbutton.y_root}, false};
    case EnterNotify:
    case LeaveNotify:
      return X11PointerEvent{event.xcrossing.window, {event.xcrossing.x_root, event.xcrossing.y_root}, false};
    default: return std::nullopt;
  }
}

bool IsX11WindowOf(SDL_Window* window, ::Window x11_window) {
  const auto x11 = X11WindowOf(window);
  return x11 && x11->window == x11_window;
}

}  // namespace rt
