#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>

#include "runtime/core/damage.h"
#include "runtime/sdl/form_painter.h"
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
  // Draws and sends what changed; nothing while the window cannot be seen.
  void Present(const Form& form, const FormDamage& damage);
  // Draws and sends the whole window, which the screen has lost.
  void Redraw(const Form& form);
  void SetTopmost(const Form& form);
  void SetRoundRegion(const Form& form, int width, int height, int corner);
  // The X server says whether the window is now fully hidden by others.
  void VisibilityChanged(unsigned long x11_window, bool fully_hidden);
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
    std::unique_ptr<FormPainter> painter;
    SDL_Surface* surface = nullptr;  // the one the painter last drew on
    bool fully_hidden = false;
    SDL_Rect placement{0, 0, 0, 0};
    std::optional<Region> region;
  };

  SDL_Rect PlacementOf(const Form& form) const;
  void Follow(Entry& entry, const Form& form);

  int scale_;
  std::map<const Form*, Entry> entries_;
};

}  // namespace rt
