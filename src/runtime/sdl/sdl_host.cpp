#include "runtime/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>

#include "runtime/core/asset_folder.h"
#include "runtime/core/end_signals.h"
#include "runtime/core/form.h"
#include "runtime/core/key_state.h"
#include "runtime/core/local_calendar.h"
#include "runtime/core/twips.h"
#include "runtime/core/window_scale.h"
#include "runtime/sdl/png_file.h"
#include "runtime/sdl/sdl_controllers.h"
#include "runtime/sdl/sdl_display.h"
#include "runtime/sdl/sdl_form_windows.h"
#include "runtime/sdl/sdl_input_box.h"
#include "runtime/sdl/sdl_session.h"
#include "runtime/sdl/sdl_x11.h"
#include "runtime/storage/user_folder.h"

namespace rt {
namespace {

std::optional<int> VirtualKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_SPACE: return VK_SPACE;
    default: return std::nullopt;
  }
}

std::optional<int> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return vbLeftButton;
    case SDL_BUTTON_RIGHT: return vbRightButton;
    case SDL_BUTTON_MIDDLE: return vbMiddleButton;
    default: return std::nullopt;
  }
}

// The window an event belongs to; 0 for none.
Uint32 WindowOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    case SDL_TEXTINPUT: return event.text.windowID;
    case SDL_TEXTEDITING: return event.edit.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_WINDOWEVENT: return event.window.windowID;
    default: return 0;
  }
}

// How long a signal may wait for the program while it waits SDL's way.
constexpr int kSignalCheckMs = 100;

class SdlHost final : public AllInOneHost {
 public:

  // Even milliseconds: SDL's count steps a millisecond early once a second.
  std::int64_t Now() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
  }

  void Poll(EventSink& sink) override {
    if (signals_.Take()) sink.EndRequested();
    if (NothingCame()) return;
    last_full_poll_ = Now();
    x11_quiet_ = false;
    SDL_Event event;
    while (NextEvent(event)) Dispatch(event, sink);
    if (box_) box_->DrawIfChanged();
  }

  void WaitUntil(std::int64_t deadline) override {
    if (waiting_event_ || deadline <= Now()) return;
    // SDL's own wait reads the X connection several times over on every
    // call; this one is a single poll(). The input method talks to SDL
    // outside that connection, so typing waits SDL's way.
    if (session_.OnX11() && !SDL_IsTextInputActive()) {
      if (SDL_Window* window = windows_.AnyWindow()) {
        if (const auto x11 = X11WindowOf(window)) {
          const std::int64_t wake = std::min(deadline, NextControllerLook());
          if (wake > Now()) x11_quiet_ = !WaitForX11Input(x11->display, signals_.Fd(), TimeoutUntil(wake));
          return;
        }
      }
    }
    // SDL's wait cannot watch the signals' pipe: it waits in short steps.
    int timeout = TimeoutUntil(deadline);
    if (timeout < 0 || timeout > kSignalCheckMs) timeout = kSignalCheckMs;
    // The event that ends the wait is kept for the next poll, in its place.
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout)) waiting_event_ = event;
  }

  int Scale() const override { return scale_; }

  void InitialPlacement(int width_twips, int height_twips, double& left, double& top) override {
    const SDL_Rect screen = UsableScreen();
    // The first form placed is the program's main window: the scale makes it fit.
    if (!scale_chosen_) {
      scale_ = ScaleToFit(screen.w, screen.h, twips::DrawnPixels(width_twips, 1), twips::DrawnPixels(height_twips, 1));
      windows_.SetScale(scale_);
      scale_chosen_ = true;
    }
    const SDL_Point corner =
        CentredOn(screen, twips::DrawnPixels(width_twips, scale_), twips::DrawnPixels(height_twips, scale_));
    left = twips::FromPixels(corner.x, scale_);
    top = twips::FromPixels(corner.y, scale_);
  }

  void WindowChanged(const Form& form) override { windows_.Changed(form); }
  void Present(const Form& form, const FormDamage& damage) override { windows_.Present(form, damage); }
  void SetTopmost(const Form& form) override { windows_.SetTopmost(form); }
  void SetRoundRegion(const Form& form, int width_px, int height_px, int corner_px) override {
    windows_.SetRoundRegion(form, width_px, height_px, corner_px);
  }

  void OpenInputBox(const InputBoxRequest& request) override {
    box_.reset();  // its text input ends before the new box's begins
    box_ = std::make_unique<SdlInputBox>(request, scale_);
  }

  std::optional<std::string> TakeInputBoxAnswer() override {
    if (!box_ || !box_->Answer()) return std::nullopt;
    std::string answer = *box_->Answer();
    box_.reset();
    return answer;
  }

  std::uint64_t ClockSeed() override {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  Date Today() override { return LocalToday(); }
  std::string ShortDateText(Date date) override { return LocalShortDate(date); }
  std::filesystem::path ProgramFolder() override { return ExecutableFolder(); }
  std::filesystem::path UserDataFolder() override { return UserDataFolderPath(); }
  std::shared_ptr<const PictureData> ReadPicture(const std::filesystem::path& file) override {
    return ReadPictureFile(file);
  }

 private:
  // SDL's pump reads the X connection and the device monitors each time.
  // After a wait on the X connection that ran out, it is skipped, but for
  // SDL's looks at the controllers, which no wait here can see: every 10 ms
  // while one is plugged in, and every second for one plugged in anew.
  bool NothingCame() {
    return x11_quiet_ && !waiting_event_ && !box_ && Now() < NextControllerLook();
  }
  std::int64_t NextControllerLook() const { return last_full_poll_ + (controllers_.AnyOpen() ? 10 : 1000); }

  // Milliseconds from now to a deadline to come; -1 for none.
  int TimeoutUntil(std::int64_t deadline) {
    if (deadline == kNoDeadline) return -1;
    return static_cast<int>(std::min<std::int64_t>(deadline - Now(), INT_MAX));
  }

  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::int64_t last_full_poll_ = 0;
  bool x11_quiet_ = false;  // the last wait ran out with nothing from X

  bool NextEvent(SDL_Event& event) {
    if (!waiting_event_) return SDL_PollEvent(&event) != 0;
    event = *waiting_event_;
    waiting_event_.reset();
    return true;
  }

  void Dispatch(const SDL_Event& event, EventSink& sink) {
    if (event.type == SDL_SYSWMEVENT) {
      FollowX11Pointer(*event.syswm.msg, sink);
      if (const auto change = VisibilityChangeOf(*event.syswm.msg)) {
        windows_.VisibilityChanged(change->window, change->fully_hidden);
      }
      return;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) sink.FocusLost();
    if (controllers_.Handle(event, sink, KeysReachGame())) return;
    const Uint32 window = WindowOf(event);
    if (box_ && window == box_->WindowId()) {
      // X's own motion events say it, as for the game's windows.
      if (event.type != SDL_MOUSEMOTION || !session_.OnX11()) box_->Handle(event);
      return;
    }
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
      if (const auto vk = VirtualKeyOf(event.key.keysym.sym)) {
        event.type == SDL_KEYDOWN ? sink.KeyDown(*vk) : sink.KeyUp(*vk);
      }
      return;
    }
    Form* form = windows_.FormOf(window);
    if (!form) return;
    if (event.type == SDL_WINDOWEVENT) {
      // Uncovered, mapped again or restored: the screen has lost the picture.
      const bool lost = event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                        event.window.event == SDL_WINDOWEVENT_RESTORED;
      if (lost && form->IsShown()) windows_.Redraw(*form);
      // The name box is modal: the program's other windows wait for it.
      if (event.window.event == SDL_WINDOWEVENT_CLOSE && !box_) sink.CloseRequested(*form);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        if (box_) {
          box_->Raise();
        } else {
          sink.FocusGained(*form);
        }
      }
      return;
    }
    if (!box_) DispatchMouse(event, *form, sink);
  }

  // Where typed keys would go to the game: a window of ours has the focus
  // and it is not the name box.
  bool KeysReachGame() const {
    SDL_Window* focus = SDL_GetKeyboardFocus();
    return focus && !(box_ && SDL_GetWindowID(focus) == box_->WindowId());
  }

  // A press or release is placed where it happened, in the window.
  void DispatchMouse(const SDL_Event& event, Form& form, EventSink& sink) {
    if (event.type == SDL_MOUSEMOTION) {
      if (session_.OnX11()) return;  // X's own motion events say it
      const SDL_FPoint at = Twips({event.motion.x, event.motion.y});
      sink.MouseMove(form, at.x, at.y);
      return;
    }
    if (event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_MOUSEBUTTONUP) return;
    const auto button = ButtonOf(event.button.button);
    if (!button) return;
    const SDL_FPoint at = Twips({event.button.x, event.button.y});
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      sink.MouseDown(form, *button, at.x, at.y);
    } else {
      sink.MouseUp(form, *button, at.x, at.y);
    }
  }

  // SDL reports motion only when the pointer moves within a window, which
  // it does not while a dragged window follows it; so on X11 the pointer's
  // moves come from X's own events, which carry its screen position. A
  // dragged window moves asynchronously and the position relative to it lags
  // behind, so the window would shake: the screen position less the
  // window's position as last set stays true, and is what ClientToScreen
  // gives back.
  void FollowX11Pointer(const SDL_SysWMmsg& message, EventSink& sink) {
    const auto pointer = X11PointerEventOf(message);
    if (!pointer || !pointer->motion) return;
    if (box_) {
      if (IsX11WindowOf(box_->Window(), pointer->window)) box_->PointerMoved(pointer->on_screen);
      return;
    }
    if (Form* form = windows_.FormOfX11Window(pointer->window)) {
      const SDL_FPoint at = Twips({pointer->on_screen.x - twips::ScreenPixels(form->Left, scale_),
                                   pointer->on_screen.y - twips::ScreenPixels(form->Top, scale_)});
      sink.MouseMove(*form, at.x, at.y);
    }
  }

  SDL_FPoint Twips(SDL_Point client) const {
    return {static_cast<float>(twips::FromPixels(client.x, scale_)), static_cast<float>(twips::FromPixels(client.y, scale_))};
  }

  EndSignals signals_;  // before SDL starts, so that none comes unhandled
  SdlSession session_;
  SdlControllers controllers_;
  int scale_ = 1;
  bool scale_chosen_ = false;
  FormWindows windows_{scale_};
  std::unique_ptr<SdlInputBox> box_;
  std::optional<SDL_Event> waiting_event_;
};

}  // namespace

std::unique_ptr<AllInOneHost> CreateSdlHost() { return std::make_unique<SdlHost>(); }

}  // namespace rt
