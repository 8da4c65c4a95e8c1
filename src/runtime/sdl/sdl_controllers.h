#pragma once

#include <SDL.h>

#include <map>

#include "runtime/core/controller_keys.h"
#include "runtime/core/host.h"

namespace rt {

// Every game controller plugged in, from start-up on: the d-pad and the left
// stick play the arrow keys, the A button the space bar. Needs SDL's game
// controller subsystem.
class SdlControllers {
 public:
  SdlControllers();
  ~SdlControllers();
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;

  // Takes the event if it is a controller's, and returns whether it was.
  // SDL reports controllers whatever has the focus; their keys reach the
  // sink only while `focused`, but every event keeps the controller's state
  // true, so a release in the background is not lost.
  bool Handle(const SDL_Event& event, EventSink& sink, bool focused);
  bool AnyOpen() const { return !open_.empty(); }

 private:
  void Open(int device_index);

  std::map<SDL_JoystickID, SDL_GameController*> open_;
  ControllerKeys keys_;
};

}  // namespace rt
