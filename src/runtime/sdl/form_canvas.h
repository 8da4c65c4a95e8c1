#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/damage.h"

namespace rt {

class Form;

// A form drawn in memory by the same code that draws the windows, so tests
// and benchmarks can look at its pixels without a display.
class FormCanvas {
 public:
  FormCanvas(const Form& form, int scale);
  ~FormCanvas();
  FormCanvas(const FormCanvas&) = delete;
  FormCanvas& operator=(const FormCanvas&) = delete;

  // Draws the form as it looks now, all of it.
  void Draw();
  struct Area {
    int x, y, width, height;  // pixels
  };
  // Draws what changed, as a window does on a present, and gives the areas
  // that changed.
  std::vector<Area> Paint(const FormDamage& damage);

  int Width() const;
  int Height() const;
  std::uint32_t PixelAt(int x, int y) const;  // 0xRRGGBB
  // The first pixel, row by row, where the two pictures differ; none when
  // they are the same.
  std::optional<std::pair<int, int>> FirstDifference(const FormCanvas& other) const;
  // False when the file cannot be written.
  bool SavePng(const std::filesystem::path& file) const;

 private:
  struct Surface;
  const Form& form_;
  int scale_;
  std::unique_ptr<Surface> surface_;
};

}  // namespace rt
