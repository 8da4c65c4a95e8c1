#include <filesystem>

#include "game_fixture.h"
#include "runtime/sdl/form_canvas.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(const rt::FormCanvas& canvas, int x, int y) {
  const std::uint32_t pixel = canvas.PixelAt(x, y);
  return {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF), static_cast<int>(pixel & 0xFF)};
}

struct Area {
  int x, y, w, h;
};

bool AnyPixel(const rt::FormCanvas& canvas, Area area, bool (*test)(Rgb)) {
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x)
      if (test(PixelAt(canvas, x, y))) return true;
  return false;
}

// The title screen through the same drawing code the windows use.
TEST_F(GameTest, TitleScreenDrawsWithoutADisplay) {
  Run([&](MainFrm& frm) {
    frm.TextShow(3);
    rt::FormCanvas canvas(frm, 1);
    canvas.Draw();
    EXPECT_EQ(canvas.Width(), 657);
    EXPECT_EQ(canvas.Height(), 524);
    const Rgb caption = PixelAt(canvas, 300, 12);
    EXPECT_GT(caption.b, caption.r) << "the caption strip is blue";
    const Rgb backdrop = PixelAt(canvas, 30, 480);
    EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 30) << "the banner backdrop is black";
    // Light grey menu text between the cursor's rows.
    EXPECT_TRUE(AnyPixel(canvas, {200, 330, 240, 100}, [](Rgb p) { return p.r > 150 && p.r == p.g && p.g == p.b; }));
    // The cursor picture at Left 3400, Top 4900 twips.
    EXPECT_TRUE(AnyPixel(canvas, {227, 327, 32, 37}, [](Rgb p) { return p.r + p.g + p.b > 90; }));
    const auto png = Folder() / "title.png";
    EXPECT_TRUE(canvas.SavePng(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
  });
}

}  // namespace
