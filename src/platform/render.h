#pragma once

#include <SDL.h>

#include <filesystem>

namespace rt {

class Form;

// Draws the form as it looks now, `scale` times its size, onto `target`
// (ARGB8888, at least that large). Pixel art stays sharp: nearest neighbour.
void RenderForm(const Form& form, int scale, SDL_Surface* target);

// A new surface holding the form at `scale`; the caller frees it.
SDL_Surface* RenderFormToSurface(const Form& form, int scale);

// Writes the form's picture as a PNG; false when the file cannot be written.
bool SaveFormPng(const Form& form, int scale, const std::filesystem::path& file);

}  // namespace rt
