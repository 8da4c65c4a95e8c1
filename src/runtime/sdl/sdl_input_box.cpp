#include "runtime/sdl/sdl_input_box.h"

#include <algorithm>

#include "runtime/core/twips.h"
#include "runtime/sdl/fonts.h"
#include "runtime/sdl/sdl_display.h"

namespace rt {
namespace {

// The layout at scale 1, in pixels.
constexpr int kWidth = 320;
constexpr int kHeight = 136;
constexpr SDL_Rect kCaption{0, 0, kWidth, 22};
constexpr SDL_Point kPrompt{12, 34};
constexpr SDL_Rect kOk{236, 32, 72, 24};
constexpr SDL_Rect kCancel{236, 62, 72, 24};
constexpr SDL_Rect kField{12, 100, 296, 24};
constexpr int kFieldPadding = 4;
constexpr double kFontPoints = 9;

constexpr Uint32 kFace = 0xF0F0F0;
constexpr Uint32 kBorder = 0x1A3A70;
constexpr Uint32 kCaptionBack = 0x2A5CB0;
constexpr Uint32 kCaptionText = 0xFFFFFF;
constexpr Uint32 kText = 0x000000;
constexpr Uint32 kFieldBack = 0xFFFFFF;
constexpr Uint32 kFieldBorder = 0x7A7A7A;
constexpr Uint32 kSelectionBack = 0x0078D7;
constexpr Uint32 kSelectionText = 0xFFFFFF;
constexpr Uint32 kButtonFace = 0xE1E1E1;
constexpr Uint32 kButtonBorder = 0xADADAD;
constexpr Uint32 kDefaultButtonBorder = 0x0078D7;
constexpr Uint32 kPressedFace = 0xCCE4F7;
constexpr Uint32 kPressedBorder = 0x005499;

void Fill(SDL_Surface* target, const SDL_Rect& rect, Uint32 rgb) {
  SDL_FillRect(target, &rect, SDL_MapRGB(target->format, rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF));
}

void Outline(SDL_Surface* target, const SDL_Rect& rect, int thickness, Uint32 rgb) {
  Fill(target, {rect.x, rect.y, rect.w, thickness}, rgb);
  Fill(target, {rect.x, rect.y + rect.h - thickness, rect.w, thickness}, rgb);
  Fill(target, {rect.x, rect.y, thickness, rect.h}, rgb);
  Fill(target, {rect.x + rect.w - thickness, rect.y, thickness, rect.h}, rgb);
}

int TextWidth(TTF_Font* font, const std::string& text) {
  int width = 0, height = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
  return width;
}

void DrawText(SDL_Surface* target, TTF_Font* font, const std::string& text, int x, int y, Uint32 rgb) {
  if (text.empty()) return;
  const SDL_Color color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!rendered) return;
  SDL_Rect to{x, y, rendered->w, rendered->h};
  SDL_BlitSurface(rendered, nullptr, target, &to);
  SDL_FreeSurface(rendered);
}

SDL_Rect BoxPlacement(int scale) {
  const SDL_Point corner = CentredOn(UsableScreen(), kWidth * scale, kHeight * scale);
  return {corner.x, corner.y, kWidth * scale, kHeight * scale};
}

}  // namespace

SdlInputBox::SdlInputBox(const InputBoxRequest& request, int scale)
    : request_(request),
      scale_(scale),
      font_(OpenFont(FontFace::Gothic, twips::FontPixels(kFontPoints, scale))),
      window_(request.title.c_str(), BoxPlacement(scale)),
      line_(request.default_text) {
  SDL_GetWindowPosition(window_.Handle(), &position_.x, &position_.y);
  SDL_ShowWindow(window_.Handle());
  Raise();
  SDL_Rect field = Scaled(kField);
  SDL_SetTextInputRect(&field);
  SDL_StartTextInput();
}

SdlInputBox::~SdlInputBox() { SDL_StopTextInput(); }

void SdlInputBox::Raise() {
  SDL_RaiseWindow(window_.Handle());
  // Typing must reach the box even where no window manager hands out focus.
  SDL_SetWindowInputFocus(window_.Handle());
}

SDL_Rect SdlInputBox::Scaled(const SDL_Rect& rect) const {
  return {rect.x * scale_, rect.y * scale_, rect.w * scale_, rect.h * scale_};
}

void SdlInputBox::Handle(const SDL_Event& event) {
  if (answer_) return;
  switch (event.type) {
    case SDL_KEYDOWN: HandleKey(event.key.keysym.sym); break;
    case SDL_TEXTINPUT:
      line_.Type(event.text.text);
      composing_.clear();
      changed_ = true;
      break;
    case SDL_TEXTEDITING:
      composing_ = event.edit.text;
      // Composing replaces the selection, as typing does.
      if (!composing_.empty() && line_.AllSelected()) line_.Type("");
      changed_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
    case SDL_MOUSEMOTION: PointerMoved({position_.x + event.motion.x, position_.y + event.motion.y}); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) answer_ = "";
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) changed_ = true;
      break;
    default: break;
  }
}

void SdlInputBox::HandleKey(SDL_Keycode key) {
  // While the input method composes, these keys are its own.
  if (!composing_.empty()) return;
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: answer_ = line_.Text(); break;
    case SDLK_ESCAPE: answer_ = ""; break;
    case SDLK_BACKSPACE: line_.Backspace(); break;
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_HOME:
    case SDLK_END: line_.Deselect(); break;
    default: return;
  }
  changed_ = true;
}

SdlInputBox::Button SdlInputBox::ButtonAt(int x, int y) const {
  const SDL_Point point{x, y};
  const SDL_Rect ok = Scaled(kOk), cancel = Scaled(kCancel);
  if (SDL_PointInRect(&point, &ok)) return Button::Ok;
  if (SDL_PointInRect(&point, &cancel)) return Button::Cancel;
  return Button::None;
}

void SdlInputBox::PointerMoved(SDL_Point on_screen) {
  if (answer_) return;
  if (drag_) {
    position_ = {drag_->window.x + on_screen.x - drag_->pointer.x, drag_->window.y + on_screen.y - drag_->pointer.y};
    SDL_SetWindowPosition(window_.Handle(), position_.x, position_.y);
  }
  const Button under = ButtonAt(on_screen.x - position_.x, on_screen.y - position_.y);
  changed_ = changed_ || (held_ != Button::None && under != under_mouse_);
  under_mouse_ = under;
}

void SdlInputBox::HandleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const SDL_Point at{event.x, event.y};
  const SDL_Rect caption = Scaled(kCaption);
  if (event.type == SDL_MOUSEBUTTONDOWN && SDL_PointInRect(&at, &caption)) {
    drag_ = Drag{{position_.x + at.x, position_.y + at.y}, position_};
    return;
  }
  if (event.type == SDL_MOUSEBUTTONUP) drag_.reset();
  under_mouse_ = ButtonAt(at.x, at.y);
  changed_ = true;
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    held_ = under_mouse_;
    return;
  }
  if (held_ != Button::None && held_ == under_mouse_) answer_ = held_ == Button::Ok ? line_.Text() : "";
  held_ = Button::None;
}

void SdlInputBox::DrawIfChanged() {
  if (!changed_ || answer_) return;
  if (SDL_Surface* target = window_.Surface()) {
    Draw(target);
    window_.Update();
    changed_ = false;
  }
}

void SdlInputBox::Draw(SDL_Surface* target) {
  const SDL_Rect whole = Scaled({0, 0, kWidth, kHeight});
  const SDL_Rect caption = Scaled(kCaption);
  const int text_height = TTF_FontHeight(font_);
  Fill(target, whole, kFace);
  Fill(target, caption, kCaptionBack);
  DrawText(target, font_, request_.title, 8 * scale_, (caption.h - text_height) / 2, kCaptionText);
  Outline(target, whole, scale_, kBorder);
  DrawText(target, font_, request_.prompt, kPrompt.x * scale_, kPrompt.y * scale_, kText);
  DrawButton(target, Button::Ok, "OK");
  DrawButton(target, Button::Cancel, "Cancel");
  DrawField(target);
}

void SdlInputBox::DrawButton(SDL_Surface* target, Button button, const char* caption) {
  const SDL_Rect rect = Scaled(button == Button::Ok ? kOk : kCancel);
  const bool pressed = held_ == button && under_mouse_ == button;
  Fill(target, rect, pressed ? kPressedFace : kButtonFace);
  const Uint32 border = pressed ? kPressedBorder : button == Button::Ok ? kDefaultButtonBorder : kButtonBorder;
  Outline(target, rect, scale_, border);
  const int x = rect.x + (rect.w - TextWidth(font_, caption)) / 2;
  DrawText(target, font_, caption, x, rect.y + (rect.h - TTF_FontHeight(font_)) / 2, kText);
}

void SdlInputBox::DrawField(SDL_Surface* target) {
  const SDL_Rect field = Scaled(kField);
  Fill(target, field, kFieldBack);
  Outline(target, field, scale_, kFieldBorder);
  const int padding = kFieldPadding * scale_;
  const SDL_Rect inner{field.x + padding, field.y + scale_, field.w - 2 * padding, field.h - 2 * scale_};
  const int typed_width = TextWidth(font_, line_.Text());
  const int composing_width = TextWidth(font_, composing_);
  // Keep the end of a long line, where the caret is, in view.
  const int x = inner.x - std::max(0, typed_width + composing_width + scale_ - inner.w);
  const int text_height = TTF_FontHeight(font_);
  const int y = inner.y + (inner.h - text_height) / 2;
  SDL_SetClipRect(target, &inner);
  if (line_.AllSelected()) {
    Fill(target, {x, y, typed_width, text_height}, kSelectionBack);
    DrawText(target, font_, line_.Text(), x, y, kSelectionText);
  } else {
    DrawText(target, font_, line_.Text(), x, y, kText);
    DrawText(target, font_, composing_, x + typed_width, y, kText);
    Fill(target, {x + typed_width, y + text_height, composing_width, scale_}, kText);
    Fill(target, {x + typed_width + composing_width, y, scale_, text_height}, kText);
  }
  SDL_SetClipRect(target, nullptr);
}

}  // namespace rt
