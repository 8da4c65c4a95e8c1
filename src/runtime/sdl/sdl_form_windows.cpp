#include "runtime/sdl/sdl_form_windows.h"

#include "runtime/core/form.h"
#include "runtime/core/form_registry.h"
#include "runtime/core/twips.h"
#include "runtime/sdl/sdl_shape.h"
#include "runtime/sdl/sdl_x11.h"

namespace rt {

SDL_Rect FormWindows::PlacementOf(const Form& form) const {
  return {twips::ScreenPixels(form.Left, scale_), twips::ScreenPixels(form.Top, scale_),
          twips::DrawnPixels(form.Width, scale_), twips::DrawnPixels(form.Height, scale_)};
}

void FormWindows::Changed(const Form& form) {
  if (form.State() == FormState::Unloaded) {
    entries_.erase(&form);
    return;
  }
  Entry& entry = entries_[&form];
  if (!entry.window) {
    if (!form.IsShown()) return;
    entry.placement = PlacementOf(form);
    entry.window = std::make_unique<SdlWindow>(form.Caption().c_str(), entry.placement);
    if (const auto x11 = X11WindowOf(entry.window->Handle())) WatchVisibility(*x11);
    if (entry.region) ShapeToRoundRect(entry.window->Handle(), entry.region->width, entry.region->height, entry.region->corner);
  }
  Follow(entry, form);
}

void FormWindows::Follow(Entry& entry, const Form& form) {
  SDL_Window* window = entry.window->Handle();
  const SDL_Rect wanted = PlacementOf(form);
  if (wanted.x != entry.placement.x || wanted.y != entry.placement.y) SDL_SetWindowPosition(window, wanted.x, wanted.y);
  if (wanted.w != entry.placement.w || wanted.h != entry.placement.h) SDL_SetWindowSize(window, wanted.w, wanted.h);
  entry.placement = wanted;
  if (form.IsShown() && !entry.window->Shown()) SDL_ShowWindow(window);
  if (!form.IsShown() && entry.window->Shown()) SDL_HideWindow(window);
}

void FormWindows::Present(const Form& form, const FormDamage& damage) {
  auto it = entries_.find(&form);
  if (it == entries_.end() || !it->second.window) return;
  Entry& entry = it->second;
  if (!entry.painter) entry.painter = std::make_unique<FormPainter>(scale_);
  // Unmapped, minimised or covered: drawn whole once it shows again.
  if (!entry.window->Viewable() || entry.fully_hidden) {
    entry.painter->Forget();
    return;
  }
  SDL_Surface* surface = entry.window->Surface();
  if (!surface) return;
  // A new surface after a resize holds nothing yet.
  if (surface != entry.surface) entry.painter->Forget();
  entry.surface = surface;
  const std::vector<SDL_Rect> areas = entry.painter->Paint(form, damage, surface);
  if (!areas.empty()) entry.window->Update(areas);
}

void FormWindows::Redraw(const Form& form) {
  auto it = entries_.find(&form);
  if (it == entries_.end() || !it->second.painter) return;
  it->second.painter->Forget();
  Present(form, {});
}

void FormWindows::SetTopmost(const Form& form) {
  auto it = entries_.find(&form);
  if (it == entries_.end() || !it->second.window) return;
  SDL_SetWindowAlwaysOnTop(it->second.window->Handle(), SDL_TRUE);
  SDL_RaiseWindow(it->second.window->Handle());
}

void FormWindows::SetRoundRegion(const Form& form, int width, int height, int corner) {
  if (!form.Loaded()) return;
  Entry& entry = entries_[&form];
  entry.region = Region{width, height, corner};
  if (entry.window) ShapeToRoundRect(entry.window->Handle(), width, height, corner);
}

void FormWindows::VisibilityChanged(unsigned long x11_window, bool fully_hidden) {
  for (auto& [form, entry] : entries_) {
    if (!entry.window || !IsX11WindowOf(entry.window->Handle(), x11_window)) continue;
    if (entry.fully_hidden == fully_hidden) return;
    entry.fully_hidden = fully_hidden;
    if (!fully_hidden && form->IsShown()) Redraw(*form);
    return;
  }
}

Form* FormWindows::FormOf(Uint32 window_id) const {
  for (Form* form : FormRegistry::All()) {
    auto it = entries_.find(form);
    if (it != entries_.end() && it->second.window && it->second.window->Id() == window_id) return form;
  }
  return nullptr;
}

Form* FormWindows::FormOfX11Window(unsigned long x11_window) const {
  for (const auto& [form, entry] : entries_) {
    if (entry.window && IsX11WindowOf(entry.window->Handle(), x11_window)) return FormOf(entry.window->Id());
  }
  return nullptr;
}

SDL_Window* FormWindows::AnyWindow() const {
  for (const auto& [form, entry] : entries_) {
    if (entry.window) return entry.window->Handle();
  }
  return nullptr;
}

}  // namespace rt
