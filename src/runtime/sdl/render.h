#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/core/damage.h"

namespace rt {

class Control;
class Form;

// Drawing a form `scale` times its size onto an ARGB8888 or RGB888 surface
// at least that large. Pixel art stays sharp: nearest neighbour. Each part
// draws only within the target's clip rectangle.

// The whole form as it looks now.
void RenderForm(const Form& form, int scale, SDL_Surface* target);
// Black, and the form's background picture over it.
void DrawBackground(const Form& form, int scale, SDL_Surface* target);
// One control as it looks now.
void DrawControl(const Control& control, int scale, SDL_Surface* target);
// Where the control leaves pixels, if anywhere.
std::optional<SDL_Rect> DrawnArea(const Control& control, int scale);
// A box on the form in pixels of its picture.
SDL_Rect PixelRect(const TwipsRect& box, int scale);

}  // namespace rt
