#pragma once

#include <SDL.h>


namespace rt {

class Form;

// Draws the form as it looks now, `scale` times its size, onto `target`
// (ARGB8888, at least that large). Pixel art stays sharp: nearest neighbour.
void RenderForm(const Form& form, int scale, SDL_Surface* target);

}  // namespace rt
