#pragma once

#include <SDL.h>

#include "runtime/core/picture_data.h"

namespace rt {

// The picture as an SDL surface at an integer scale (nearest neighbour),
// made once and kept for the run. Pictures live for the whole run too.
SDL_Surface* SurfaceOf(const PictureData& picture, int scale);

}  // namespace rt
