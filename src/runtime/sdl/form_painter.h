#pragma once

#include <SDL.h>

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "runtime/core/damage.h"

namespace rt {

class Control;
class Form;

// Keeps a form's picture up to date by drawing only what changed. The
// bottom of the form (its background and the controls below the first that
// has changed twice, such as a ground that is laid once a stage) is kept
// drawn apart, so that what changes is drawn over a copy of it.
class FormPainter {
 public:
  explicit FormPainter(int scale) : scale_(scale) {}
  ~FormPainter();
  FormPainter(const FormPainter&) = delete;
  FormPainter& operator=(const FormPainter&) = delete;

  // Brings `target` (the form's picture at the scale, at least the form's
  // size) up to date with the damage, and gives the areas that changed.
  std::vector<SDL_Rect> Paint(const Form& form, const FormDamage& damage, SDL_Surface* target);
  // What `target` holds is lost: the next paint draws all of it.
  void Forget() { target_lost_ = true; }

 private:
  void Rebuild(const Form& form);
  void LowerSplit(const FormDamage& damage);
  void DrawBottom(const Form& form, const std::vector<SDL_Rect>& areas);
  void DrawTop(const Form& form, const std::vector<SDL_Rect>& areas, SDL_Surface* target) const;
  void DrawControls(const Form& form, std::size_t from, std::size_t to, const std::vector<SDL_Rect>& areas,
                    SDL_Surface* target) const;
  std::vector<SDL_Rect> Areas(const FormDamage& damage, bool bottom_only) const;

  int scale_;
  SDL_Surface* bottom_ = nullptr;  // the background and the controls below split_
  std::size_t split_ = 0;
  bool target_lost_ = true;
  std::unordered_map<const Control*, std::size_t> place_;  // in z-order
  std::unordered_map<const Control*, int> changes_;        // presents that changed it
};

}  // namespace rt
