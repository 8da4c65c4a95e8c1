#include <SDL.h>
#include <SDL_image.h>

#include "game_fixture.h"
#include "platform/render.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b;
  SDL_GetRGB(pixel, surface->format, &r, &g, &b);
  return {r, g, b};
}

bool AnyPixel(SDL_Surface* s, SDL_Rect area, bool (*test)(Rgb)) {
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x)
      if (test(PixelAt(s, x, y))) return true;
  return false;
}

// The title screen through the same drawing code the windows use.
TEST_F(GameTest, TitleScreenRendersToAPng) {
  Run([&](MainFrm& frm) {
    frm.TextShow(3);
    const auto png = Folder() / "title.png";
    ASSERT_TRUE(rt::SaveFormPng(frm, 1, png));
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 657);
    EXPECT_EQ(shot->h, 524);
    const Rgb caption = PixelAt(shot, 300, 12);
    EXPECT_GT(caption.b, caption.r) << "the caption strip is blue";
    const Rgb backdrop = PixelAt(shot, 30, 480);
    EXPECT_LT(backdrop.r + backdrop.g + backdrop.b, 30) << "the banner backdrop is black";
    // Light grey menu text between the cursor's rows.
    EXPECT_TRUE(AnyPixel(shot, {200, 330, 240, 100}, [](Rgb p) { return p.r > 150 && p.r == p.g && p.g == p.b; }));
    // The cursor picture at Left 3400, Top 4900 twips.
    EXPECT_TRUE(AnyPixel(shot, {227, 327, 32, 37}, [](Rgb p) { return p.r + p.g + p.b > 90; }));
    SDL_FreeSurface(shot);
  });
}

}  // namespace
