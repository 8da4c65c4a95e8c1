#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>

#include "runtime/sdl/sdl_window.h"

namespace rt {

class Form;

// The real window of each form, created when the form is first shown and
// destroyed when it is unloaded.
class FormWindows {
 public:
  explicit FormWindows(int scale) : scale_(scale) {}
  // Before the first window is made.
  void SetScale(int scale) { scale_ = scale; }

  // Follows the form's state, position and size.
  void Changed(const Form& form);
  void Present(const Form& form);
  void SetTopmost(const Form& form);
  void SetRoundRegion(const Form& form, int width, int height, int corner);
  // The form whose window this is, if it is still one of the program's.
  Form* FormOf(Uint32 window_id) const;
  Form* FormOfX11Window(unsigned long x11_window) const;
  // Some window of the program's, or none yet.
  SDL_Window* AnyWindow() const;

 private:
  struct Region {
    int width, height, corner;
  };
  struct Entry {
    std::unique_ptr<SdlWindow> window;
    SDL_Rect placement{0, 0, 0, 0};
    std::optional<Region> region;
  };

  SDL_Rect PlacementOf(const Form& form) const;
  void Follow(Entry& entry, const Form& form);

  int scale_;
  std::map<const Form*, Entry> entries_;
};

}  // namespace rt
