#pragma once

#include <SDL.h>

namespace rt {

// The part of the main screen that windows may use, in screen pixels.
SDL_Rect UsableScreen();

// The top-left corner that centres a window of this size on the screen.
SDL_Point CentredOn(const SDL_Rect& screen, int width, int height);

}  // namespace rt
