#include "frame/window_frame.h"

#include <cmath>

#include "api/module_state.h"
#include "runtime/core/form.h"
#include "runtime/core/window_system.h"

namespace {

constexpr int kCaptionHeight = 375;
constexpr int kCloseTop = 50;
constexpr int kCloseSize = 225;
constexpr int kCornerPx = 15;

int ToPixels(double twips, double twips_per_pixel) { return static_cast<int>(std::lround(twips / twips_per_pixel)); }

// A point on the caption strip, in screen pixels.
rt::PointPx ScreenPoint(const rt::Form& form, float X, float Y) {
  rt::PointPx point{ToPixels(X, rt::TwipsPerPixelX()), ToPixels(Y, rt::TwipsPerPixelY())};
  rt::ClientToScreen(form, point);
  return point;
}

}  // namespace

WindowFrame::WindowFrame(rt::Form& form, int caption_width, int close_left, std::function<void()> close_action)
    : CaptionLbl(form, "CaptionLbl"),
      BatsuImg(form, "BatsuImg"),
      Batsu1Img(form, "Batsu1Img"),
      Batsu2Img(form, "Batsu2Img"),
      form_(form),
      caption_width_(caption_width),
      close_left_(close_left),
      close_action_(std::move(close_action)) {
  CaptionLbl.MouseDown = [this](int b, int s, float x, float y) { CaptionLbl_MouseDown(b, s, x, y); };
  CaptionLbl.MouseMove = [this](int b, int s, float x, float y) { CaptionLbl_MouseMove(b, s, x, y); };
  BatsuImg.MouseDown = [this](int b, int s, float x, float y) { BatsuImg_MouseDown(b, s, x, y); };
  BatsuImg.MouseUp = [this](int b, int s, float x, float y) { BatsuImg_MouseUp(b, s, x, y); };
  BatsuImg.Click = [this] { BatsuImg_Click(); };
}

void WindowFrame::Design() {
  CaptionLbl.Left = 0;
  CaptionLbl.Top = 0;
  CaptionLbl.Width = caption_width_;
  CaptionLbl.Height = kCaptionHeight;
  Batsu1Img.Picture = rt::LoadPicture("close_normal.png");
  Batsu2Img.Picture = rt::LoadPicture("close_pressed.png");
  for (rt::Image* holder : {&Batsu1Img, &Batsu2Img}) {
    holder->Visible = false;
    holder->Width = holder->Height = kCloseSize;
  }
  BatsuImg.Left = close_left_;
  BatsuImg.Top = kCloseTop;
  BatsuImg.Width = BatsuImg.Height = kCloseSize;
  BatsuImg.Picture = Batsu1Img.Picture;
}

void WindowFrame::Form_Activate() { rt::SetTopmost(form_); }

void WindowFrame::Form_Resize() {
  const int width = ToPixels(form_.Width, rt::TwipsPerPixelX());
  const int height = ToPixels(form_.Height, rt::TwipsPerPixelY());
  rt::SetRoundRegion(form_, width, height, kCornerPx * rt::WindowScale());
}

void WindowFrame::CaptionLbl_MouseDown(int, int, float X, float Y) {
  const rt::PointPx point = ScreenPoint(form_, X, Y);
  API定義::DragPoint = {point.x, point.y};
}

void WindowFrame::CaptionLbl_MouseMove(int Button, int, float X, float Y) {
  if (Button != rt::vbLeftButton) return;
  const rt::PointPx point = ScreenPoint(form_, X, Y);
  form_.Top = form_.Top + rt::TwipsPerPixelY() * (point.y - API定義::DragPoint.Y);
  form_.Left = form_.Left + rt::TwipsPerPixelX() * (point.x - API定義::DragPoint.X);
  API定義::DragPoint = {point.x, point.y};
}

void WindowFrame::BatsuImg_MouseDown(int, int, float, float) { BatsuImg.Picture = Batsu2Img.Picture; }

void WindowFrame::BatsuImg_MouseUp(int, int, float, float) { BatsuImg.Picture = Batsu1Img.Picture; }

void WindowFrame::BatsuImg_Click() { close_action_(); }
