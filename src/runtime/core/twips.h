#pragma once

#include <cmath>

// Positions and sizes are in twips: 15 to a pixel at 96 dots per inch, times
// the integer window scale on the screen.
namespace rt::twips {

inline constexpr int kPerPixel = 15;

// Twips per screen pixel at the window scale.
constexpr double PerPixel(int scale) { return static_cast<double>(kPerPixel) / scale; }

// Inside a window, as drawn: whole pixels first, then scaled, so the pixel
// art stays on its grid.
inline int DrawnPixels(double twips, int scale) { return static_cast<int>(std::lround(twips / kPerPixel)) * scale; }

// A point on the screen: the nearest pixel at the window scale.
inline int ScreenPixels(double twips, int scale) { return static_cast<int>(std::lround(twips / PerPixel(scale))); }

inline double FromPixels(double pixels, int scale) { return pixels * PerPixel(scale); }

// A font's size in points as pixels at 96 dots per inch, times the window scale.
inline int FontPixels(double points, int scale) { return static_cast<int>(std::lround(points * 96.0 / 72.0)) * scale; }

}  // namespace rt::twips
