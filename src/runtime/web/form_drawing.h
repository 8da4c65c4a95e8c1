#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {

class Form;
struct FormDamage;
struct PictureData;

// A rectangle of a form's canvas, in pixels.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool Intersects(const Box& other) const;
  friend bool operator==(const Box&, const Box&) = default;
};

// What the page's canvas is told to draw; the numbers are the page's too.
enum class DrawOp : std::int32_t {
  None = 0,  // a control that draws nothing now
  Clear,     // sizes the canvas at `box` and fills it black
  Picture,   // the picture's top-left part, `box` at the window scale
  Fill,      // `box` in `colour`
  Text,      // a label's lines in its font, aligned in and clipped to `box`
  Clip,      // what follows draws only inside `box`
  Unclip,
};

struct DrawItem {
  DrawOp op = DrawOp::None;
  Box box;
  std::int32_t picture = 0;                           // Picture
  std::uint32_t colour = 0;                           // Fill, Text: 0xRRGGBB
  std::int32_t face = 0, font_pixels = 0, align = 0;  // Text
  std::string text;                                   // Text: the lines, each ended by '\n'
  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// The form as the desktop draws it: black, the background picture, then
// each visible control in z-order, a picture at its own size cut to its
// control, a label's lines clipped to its box.
using PictureIds = std::function<std::int32_t(const PictureData&)>;
std::vector<DrawItem> DrawForm(const Form& form, int scale, const PictureIds& picture_id);

// The parts of a canvas of `size` that the damage covers, in pixels at the
// window scale: overlapping boxes drawn as one, and many as one around them.
std::vector<Box> DamagedParts(const FormDamage& damage, const Box& size, int scale);

// What draws those parts again: for each, every item of the frame that
// reaches into it, drawn inside it.
std::vector<DrawItem> Repaint(const std::vector<DrawItem>& frame, const std::vector<Box>& parts);

}  // namespace rt
