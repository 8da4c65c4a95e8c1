#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace rt {

class Form;
struct PictureData;

// What the page's canvas is told to draw, in one call per frame.
enum class DrawCommand : std::int32_t {
  Clear = 1,  // width, height, scale: sizes the canvas and fills it black
  Picture,    // picture, x, y, width, height: the picture's top-left part, scaled
  Fill,       // x, y, width, height, 0xRRGGBB
  Text,       // x, y, width, height, face, pixel size, 0xRRGGBB, alignment, offset, length
};

// Draws forms on their canvases in the page as the desktop draws its
// windows: black, the background picture, then each visible control in
// z-order; a picture at its own size cut to its control, a label's lines in
// the game's fonts clipped to its box. Each picture goes to the page once.
class FormDrawing {
 public:
  void Draw(const Form& form, int canvas_id, int scale);

 private:
  int PictureId(const PictureData& picture);
  void Put(DrawCommand command, std::initializer_list<std::int32_t> values);

  std::map<const PictureData*, int> pictures_;
  std::vector<std::int32_t> commands_;
  std::string texts_;
};

}  // namespace rt
