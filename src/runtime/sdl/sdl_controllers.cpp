#include "runtime/sdl/sdl_controllers.h"

#include <optional>

namespace rt {
namespace {

std::optional<PadButton> PadButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    default: return std::nullopt;
  }
}

std::optional<PadAxis> PadAxisOf(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    default: return std::nullopt;
  }
}

}  // namespace

SdlControllers::SdlControllers() {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) Open(index);
}

SdlControllers::~SdlControllers() {
  for (const auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

bool SdlControllers::Handle(const SDL_Event& event, EventSink& sink, bool focused) {
  const auto send = [&](const std::vector<KeyTransition>& transitions) {
    if (focused) SendKeys(transitions, sink);
  };
  switch (event.type) {
    // SDL also announces the controllers present at start-up, already open.
    case SDL_CONTROLLERDEVICEADDED:
      Open(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      const auto it = open_.find(event.cdevice.which);
      if (it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      send(keys_.Remove(event.cdevice.which));
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto button = PadButtonOf(event.cbutton.button)) {
        send(keys_.Button(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN));
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (const auto axis = PadAxisOf(event.caxis.axis)) send(keys_.Axis(event.caxis.which, *axis, event.caxis.value));
      return true;
    default: return false;
  }
}

void SdlControllers::Open(int device_index) {
  if (!SDL_IsGameController(device_index)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  if (id < 0 || open_.contains(id)) return;
  if (SDL_GameController* controller = SDL_GameControllerOpen(device_index)) open_[id] = controller;
}

}  // namespace rt
