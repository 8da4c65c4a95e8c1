#pragma once

#include <SDL_ttf.h>

#include "runtime/core/controls.h"

namespace rt {

// The font for a face at a size in pixels, opened once. Throws FatalError
// when the system has no usable font.
TTF_Font* OpenFont(FontFace face, int pixel_size);

}  // namespace rt
