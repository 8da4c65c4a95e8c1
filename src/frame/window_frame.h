#pragma once

#include <functional>

#include "runtime/core/controls.h"

namespace rt {
class Form;
}

// The border both windows draw themselves: a rounded outline, a place above
// other windows, a caption strip that drags the window and a close button.
class WindowFrame {
 public:
  // `caption_width` and `close_left` in twips; `close_action` is what a click
  // on the close button (or the window manager's close) does.
  WindowFrame(rt::Form& form, int caption_width, int close_left, std::function<void()> close_action);

  rt::Label CaptionLbl;
  rt::Image BatsuImg;
  rt::Image Batsu1Img;
  rt::Image Batsu2Img;

  void Design();
  void Form_Activate();
  void Form_Resize();
  void Close() { close_action_(); }

  void CaptionLbl_MouseDown(int Button, int Shift, float X, float Y);
  void CaptionLbl_MouseMove(int Button, int Shift, float X, float Y);
  void BatsuImg_MouseDown(int Button, int Shift, float X, float Y);
  void BatsuImg_MouseUp(int Button, int Shift, float X, float Y);
  void BatsuImg_Click();

 private:
  rt::Form& form_;
  int caption_width_;
  int close_left_;
  std::function<void()> close_action_;
};
