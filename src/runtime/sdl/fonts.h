#pragma once

#include <SDL_ttf.h>

#include "runtime/core/controls.h"

namespace rt {

// The font for a face at a size in pixels, opened once. Throws FatalError
// when the system has no usable font.
TTF_Font* OpenFont(FontFace face, int pixel_size);

// Pixels at 96 dots per inch, times the window scale.
int FontPixelSize(double points, int scale);

}  // namespace rt
