#pragma once

namespace rt {

class Form;

struct PointPx {
  int x = 0, y = 0;
};

// Twips per screen pixel: 15 at scale 1, less when the windows are enlarged.
double TwipsPerPixelX();
double TwipsPerPixelY();
int WindowScale();

// Shows the window above every ordinary window.
void SetTopmost(const Form& form);
// Only this rounded rectangle of the window shows and takes the mouse.
void SetRoundRegion(const Form& form, int width_px, int height_px, int corner_px);
// A client-area point in pixels, turned into screen pixels in place.
void ClientToScreen(const Form& form, PointPx& point);

}  // namespace rt
