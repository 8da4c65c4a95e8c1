#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <optional>
#include <string>

#include "runtime/core/edit_line.h"
#include "runtime/core/host.h"
#include "runtime/sdl/sdl_window.h"

namespace rt {

// The name box: its own small window with a caption, the prompt, one edit
// field and OK and Cancel. Typed text comes through the input method. It
// opens centred and the left button drags it by its caption.
class SdlInputBox {
 public:
  SdlInputBox(const InputBoxRequest& request, int scale);
  ~SdlInputBox();
  SdlInputBox(const SdlInputBox&) = delete;
  SdlInputBox& operator=(const SdlInputBox&) = delete;

  Uint32 WindowId() const { return window_.Id(); }
  SDL_Window* Window() const { return window_.Handle(); }
  // Back above the program's other windows, with the focus.
  void Raise();
  // An event of the box's window.
  void Handle(const SDL_Event& event);
  // The pointer moved to this point of the screen.
  void PointerMoved(SDL_Point on_screen);
  void DrawIfChanged();
  // The text on OK, "" on Cancel; nothing while the box is open.
  const std::optional<std::string>& Answer() const { return answer_; }

 private:
  enum class Button { None, Ok, Cancel };

  void HandleKey(SDL_Keycode key);
  void HandleButton(const SDL_MouseButtonEvent& event);
  Button ButtonAt(int x, int y) const;
  SDL_Rect Scaled(const SDL_Rect& rect) const;
  void Draw(SDL_Surface* target);
  void DrawButton(SDL_Surface* target, Button button, const char* caption);
  void DrawField(SDL_Surface* target);

  InputBoxRequest request_;
  int scale_;
  TTF_Font* font_;
  SdlWindow window_;
  EditLine line_;
  std::string composing_;  // the input method's text not yet committed
  SDL_Point position_{0, 0};  // on the screen, as last set
  struct Drag {
    SDL_Point pointer, window;  // on the screen, when the caption was pressed
  };
  std::optional<Drag> drag_;
  Button held_ = Button::None;
  Button under_mouse_ = Button::None;
  bool changed_ = true;
  std::optional<std::string> answer_;
};

}  // namespace rt
