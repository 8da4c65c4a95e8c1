#include "runtime/sdl/sdl_shape.h"

#include <X11/extensions/shape.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/sdl/sdl_x11.h"

namespace rt {
namespace {

// How far row `y` of the rounded rectangle starts in from each side.
int RowInset(int y, int height, int corner) {
  const double radius = corner / 2.0;
  const double from_edge = std::min(y, height - 1 - y) + 0.5;
  if (from_edge >= radius) return 0;
  const double dy = (radius - from_edge) / radius;
  return static_cast<int>(std::lround(radius * (1.0 - std::sqrt(1.0 - dy * dy))));
}

// The shape as one rectangle per run of rows with the same inset, top to bottom.
std::vector<XRectangle> RoundRectBands(int width, int height, int corner) {
  std::vector<XRectangle> bands;
  int previous = -1;
  for (int y = 0; y < height; ++y) {
    const int inset = std::min(RowInset(y, height, corner), width / 2);
    if (inset == previous) {
      ++bands.back().height;
      continue;
    }
    previous = inset;
    bands.push_back({static_cast<short>(inset), static_cast<short>(y), static_cast<unsigned short>(width - 2 * inset), 1});
  }
  std::erase_if(bands, [](const XRectangle& band) { return band.width == 0; });
  return bands;
}

}  // namespace

void ShapeToRoundRect(SDL_Window* window, int width, int height, int corner) {
  const std::optional<X11Window> x11 = X11WindowOf(window);
  if (!x11) return;
  int event_base = 0, error_base = 0;
  if (!XShapeQueryExtension(x11->display, &event_base, &error_base)) return;
  std::vector<XRectangle> bands = RoundRectBands(width, height, corner);
  // The bounding shape also bounds where the window takes the mouse.
  XShapeCombineRectangles(x11->display, x11->window, ShapeBounding, 0, 0, bands.data(),
                          static_cast<int>(bands.size()), ShapeSet, YXBanded);
  XFlush(x11->display);
}

}  // namespace rt
