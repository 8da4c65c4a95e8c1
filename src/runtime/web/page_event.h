#pragma once

namespace rt {

// What the page puts in its input queue, and the values after the kind.
enum class PageEvent : int {
  None = 0,
  KeyDown,     // key index (kPageKeys)
  KeyUp,       // key index
  FocusLost,   //
  MouseDown,   // window, button, x, y (desk pixels)
  MouseMove,   // window, x, y
  MouseUp,     // window, button, x, y
  PadButton,   // controller, PadButton, down
  PadAxis,     // controller, PadAxis, position
  PadRemoved,  // controller
};

// The longest event: its kind and four values.
constexpr int kPageEventSize = 5;

}  // namespace rt
