#include "platform/window_system.h"

#include <cmath>

#include "platform/form.h"
#include "platform/runtime.h"

namespace rt {

int WindowScale() { return CurrentBackend().Scale(); }

double TwipsPerPixelX() { return 15.0 / WindowScale(); }

double TwipsPerPixelY() { return 15.0 / WindowScale(); }

void SetTopmost(const Form& form) { CurrentBackend().SetTopmost(form); }

void SetRoundRegion(const Form& form, int width_px, int height_px, int corner_px) {
  CurrentBackend().SetRoundRegion(form, width_px, height_px, corner_px);
}

void ClientToScreen(const Form& form, PointPx& point) {
  point.x += static_cast<int>(std::lround(form.Left / TwipsPerPixelX()));
  point.y += static_cast<int>(std::lround(form.Top / TwipsPerPixelY()));
}

}  // namespace rt
