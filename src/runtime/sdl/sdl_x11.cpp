#include "runtime/sdl/sdl_x11.h"

#include <poll.h>

namespace rt {

std::optional<X11Window> X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return X11Window{info.info.x11.display, info.info.x11.window};
}

void WatchVisibility(const X11Window& window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(window.display, window.window, &attributes)) return;
  XSelectInput(window.display, window.window, attributes.your_event_mask | VisibilityChangeMask);
}

std::optional<VisibilityChange> VisibilityChangeOf(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != VisibilityNotify) return std::nullopt;
  const XVisibilityEvent& event = message.msg.x11.event.xvisibility;
  return VisibilityChange{event.window, event.state == VisibilityFullyObscured};
}

bool WaitForX11Input(Display* display, int also, int timeout_ms) {
  // Xlib's flush also reads the connection. When the server has answered
  // every request made, as after the sync that ends each frame, there is
  // nothing to send.
  if (XLastKnownRequestProcessed(display) != XNextRequest(display) - 1) XFlush(display);
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
  // Drawing may have read events into Xlib's queue, where poll() cannot see
  // them. Looking there costs no system call.
  if (XEventsQueued(display, QueuedAlready) > 0) return true;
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
