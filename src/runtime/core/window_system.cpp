#include "runtime/core/window_system.h"

#include "runtime/core/form.h"
#include "runtime/core/runtime.h"
#include "runtime/core/twips.h"

namespace rt {

int WindowScale() { return CurrentHost().windows.Scale(); }

double TwipsPerPixelX() { return twips::PerPixel(WindowScale()); }

double TwipsPerPixelY() { return twips::PerPixel(WindowScale()); }

void SetTopmost(const Form& form) { CurrentHost().windows.SetTopmost(form); }

void SetRoundRegion(const Form& form, int width_px, int height_px, int corner_px) {
  CurrentHost().windows.SetRoundRegion(form, width_px, height_px, corner_px);
}

void ClientToScreen(const Form& form, PointPx& point) {
  point.x += twips::ScreenPixels(form.Left, WindowScale());
  point.y += twips::ScreenPixels(form.Top, WindowScale());
}

}  // namespace rt
