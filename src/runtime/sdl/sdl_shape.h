#pragma once

#include <SDL.h>

namespace rt {

// Cuts the window to a rectangle of `width` × `height` pixels whose corners
// are ellipses of `corner` × `corner` pixels: only that part shows and takes
// the mouse. Leaves the window rectangular where the display server cannot
// shape windows.
void ShapeToRoundRect(SDL_Window* window, int width, int height, int corner);

}  // namespace rt
