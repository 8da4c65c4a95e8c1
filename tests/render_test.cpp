#include <cmath>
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

// Where a control lies on a canvas drawn at scale 1.
Area PixelsOf(const rt::Control& control) {
  auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
  return {px(control.Left), px(control.Top), px(control.Width), px(control.Height)};
}

bool SameColour(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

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

// The black backdrop of the title stands in a rim that runs unbroken along
// its bottom and its right, past the end of the board.
TEST_F(GameTest, TitleBackdropHasAnUnbrokenRim) {
  Run([&](MainFrm& frm) {
    frm.TextShow(3);
    rt::FormCanvas canvas(frm, 1);
    canvas.Draw();
    const Area black = PixelsOf(frm.BlackLbl);
    const int below = black.y + black.h, beside = black.x + black.w;
    const Rgb rim = PixelAt(canvas, black.x, below);
    EXPECT_FALSE(SameColour(rim, PixelAt(canvas, black.x, below - 1))) << "the rim is not the backdrop";
    for (int x = black.x; x <= beside; ++x) {
      ASSERT_TRUE(SameColour(PixelAt(canvas, x, below), rim)) << "bottom rim broken at x = " << x;
    }
    for (int y = black.y; y <= below; ++y) {
      ASSERT_TRUE(SameColour(PixelAt(canvas, beside, y), rim)) << "right rim broken at y = " << y;
    }
  });
}

// Each status number's black box reaches past its label on every side, so
// right-aligned digits keep clear of the box's rim.
TEST_F(GameTest, StatusBoxesLeaveBlackAroundTheirLabels) {
  Run([&](MainFrm& frm) {
    StartQuietGame(frm);
    frm.CaptionRefresh();
    rt::FormCanvas canvas(frm, 1);
    canvas.Draw();
    constexpr int kMargin = 2;
    for (const rt::Label* label : {&frm.HighScoreLbl, &frm.ScoreLbl, &frm.StageLbl, &frm.LifeLbl}) {
      const Area a = PixelsOf(*label);
      const Area ring{a.x - kMargin, a.y - kMargin, a.w + 2 * kMargin, a.h + 2 * kMargin};
      for (int y = ring.y; y < ring.y + ring.h; ++y) {
        for (int x = ring.x; x < ring.x + ring.w; ++x) {
          if (x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h) continue;
          ASSERT_TRUE(SameColour(PixelAt(canvas, x, y), {0, 0, 0}))
              << label->Name() << ": not black at " << x << ", " << y;
        }
      }
    }
  });
}

// The ranking window's picture covers it to the last column.
TEST_F(GameTest, RankingPictureFillsTheWindow) {
  Run([&](MainFrm&) {
    Dialog& dialog = Dialog::Instance();
    dialog.Show();
    rt::FormCanvas canvas(dialog, 1);
    canvas.Draw();
    EXPECT_EQ(canvas.Width(), 476);
    const int last = canvas.Width() - 1;
    for (int y = 0; y < canvas.Height(); ++y) {
      ASSERT_TRUE(SameColour(PixelAt(canvas, last, y), PixelAt(canvas, last - 1, y))) << "at y = " << y;
    }
  });
}

}  // namespace
