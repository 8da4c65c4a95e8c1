#pragma once

#include <SDL.h>

namespace rt {

// The part of the main screen that windows may use, in screen pixels.
SDL_Rect UsableScreen();

// The largest whole window scale at which a window of `width` × `height`
// pixels takes no more than about three quarters of the screen's height
// (and fits its width); at least 1.
int ScaleToFit(const SDL_Rect& screen, int width, int height);

// The top-left corner that centres a window of this size on the screen.
SDL_Point CentredOn(const SDL_Rect& screen, int width, int height);

}  // namespace rt
