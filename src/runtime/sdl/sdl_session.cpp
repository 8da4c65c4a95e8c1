#include "runtime/sdl/sdl_session.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "runtime/core/fatal_error.h"

namespace rt {

SdlSession::SdlSession() {
  // The desktop file matches its windows by this class.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", "tank-battle", 1);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", "tank-battle", 1);
  SDL_SetHint(SDL_HINT_APP_NAME, "Tank Battle");
  // A plain window framebuffer: an accelerated one recreates the X window and
  // loses its shape.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A small windowed game has no business keeping the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The host handles Ctrl+C, SIGTERM and SIGHUP itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Desktop windows only, unless the user asks for another driver. Wayland
  // only where a session names it: trying it elsewhere prints its own
  // complaints.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                          SDL_HINT_DEFAULT);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw FatalError(std::string("cannot open a display (") + SDL_GetError() +
                     "); run it on an X11 or Wayland desktop");
  }
  // Controllers are a bonus: without them the keyboard still plays.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  // Typed text is wanted only while the name box is open.
  SDL_StopTextInput();
  const char* driver = SDL_GetCurrentVideoDriver();
  on_x11_ = driver && std::strcmp(driver, "x11") == 0;
  // X's own pointer events say where the pointer is on the screen. SDL's
  // global pointer position is a cache that synthetic motion never
  // refreshes, and its motion events stop while a window follows the pointer.
  if (on_x11_) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

SdlSession::~SdlSession() { SDL_Quit(); }

}  // namespace rt
