#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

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

  // Draws the form as it looks now.
  void Draw();

  int Width() const;
  int Height() const;
  std::uint32_t PixelAt(int x, int y) const;  // 0xRRGGBB
  // False when the file cannot be written.
  bool SavePng(const std::filesystem::path& file) const;

 private:
  struct Surface;
  const Form& form_;
  int scale_;
  std::unique_ptr<Surface> surface_;
};

}  // namespace rt
