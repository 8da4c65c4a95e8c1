#include "runtime/web/web_host.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>

#include "runtime/core/controller_keys.h"
#include "runtime/core/form.h"
#include "runtime/core/form_registry.h"
#include "runtime/core/key_state.h"
#include "runtime/core/local_calendar.h"
#include "runtime/core/twips.h"
#include "runtime/core/window_scale.h"
#include "runtime/png/png_file.h"
#include "runtime/web/page_canvases.h"
#include "runtime/web/page_calls.h"
#include "runtime/web/page_event.h"

namespace rt {
namespace {

// The keys the page reports, by index.
constexpr std::array<int, 5> kPageKeys{VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_SPACE};

// DOM mouse buttons: main, auxiliary (middle), secondary (right).
constexpr std::array<int, 3> kPageButtons{vbLeftButton, vbMiddleButton, vbRightButton};

std::string TakeText(char* text) {
  std::string taken = text ? text : "";
  std::free(text);
  return taken;
}

class WebHost final : public AllInOneHost {
 public:
  std::int64_t Now() override { return static_cast<std::int64_t>(std::floor(tank_page_now())); }

  void Poll(EventSink& sink) override {
    tank_page_poll_pads();
    std::array<double, kPageEventSize> event{};
    while (tank_page_next_event(event.data())) Dispatch(event, sink);
    // A font came in: the windows are drawn again here, as on an expose on
    // the desktop, since a wait wakes the program only for input.
    if (tank_page_take_redraw()) {
      for (Form* form : FormRegistry::All()) {
        if (form->IsShown()) canvases_.Present(*form, FormDamage{.whole = true}, IdOf(*form), scale_);
      }
    }
  }

  void WaitUntil(std::int64_t deadline) override {
    if (deadline == kNoDeadline) return tank_page_wait(-1);
    const std::int64_t now = Now();
    if (deadline > now) tank_page_wait(static_cast<int>(std::min<std::int64_t>(deadline - now, 1 << 30)));
  }

  int Scale() const override { return scale_; }

  void InitialPlacement(int width_twips, int height_twips, double& left, double& top) override {
    std::array<int, 4> desk{};  // width, height, viewport width, viewport height
    tank_page_desk(desk.data());
    if (!scale_chosen_) {
      scale_ = ScaleToFit(desk[2], desk[3], twips::DrawnPixels(width_twips, 1), twips::DrawnPixels(height_twips, 1));
      scale_chosen_ = true;
    }
    left = twips::FromPixels(std::max(0, (desk[0] - twips::DrawnPixels(width_twips, scale_)) / 2), scale_);
    top = twips::FromPixels(std::max(0, (desk[1] - twips::DrawnPixels(height_twips, scale_)) / 2), scale_);
  }

  void WindowChanged(const Form& form) override {
    tank_page_window(IdOf(form), form.IsShown() ? 1 : 0, twips::ScreenPixels(form.Left, scale_),
                     twips::ScreenPixels(form.Top, scale_), twips::DrawnPixels(form.Width, scale_),
                     twips::DrawnPixels(form.Height, scale_), form.Caption().c_str());
  }

  void Present(const Form& form, const FormDamage& damage) override {
    canvases_.Present(form, damage, IdOf(form), scale_);
  }

  void SetTopmost(const Form& form) override { tank_page_raise(IdOf(form)); }

  void SetRoundRegion(const Form& form, int, int, int corner_px) override {
    tank_page_round_corners(IdOf(form), corner_px);
  }

  void OpenInputBox(const InputBoxRequest& request) override {
    tank_page_open_input_box(request.prompt.c_str(), request.title.c_str(), request.default_text.c_str());
  }

  std::optional<std::string> TakeInputBoxAnswer() override {
    char* answer = tank_page_take_input_answer();
    if (!answer) return std::nullopt;
    return TakeText(answer);
  }

  std::uint64_t ClockSeed() override { return static_cast<std::uint64_t>(tank_page_clock_seed()); }
  Date Today() override { return LocalToday(); }
  std::string ShortDateText(Date date) override { return TakeText(tank_page_short_date(date.year, date.month, date.day)); }
  std::filesystem::path ProgramFolder() override { return kWebDataFolder; }
  std::filesystem::path UserDataFolder() override { return kWebDataFolder; }
  std::shared_ptr<const PictureData> ReadPicture(const std::filesystem::path& file) override { return ReadPngFile(file); }

 private:
  int IdOf(const Form& form) {
    return ids_.try_emplace(&form, static_cast<int>(ids_.size()) + 1).first->second;
  }

  Form* FormOf(double id) const {
    for (Form* form : FormRegistry::All()) {
      auto it = ids_.find(form);
      if (it != ids_.end() && it->second == static_cast<int>(id)) return form->IsShown() ? form : nullptr;
    }
    return nullptr;
  }

  // Desk pixels to twips of the form's client area, from where the form
  // stands now: a drag may have moved it since the page took the event.
  float ClientX(const Form& form, double desk_x) const {
    return static_cast<float>(twips::FromPixels(desk_x - twips::ScreenPixels(form.Left, scale_), scale_));
  }
  float ClientY(const Form& form, double desk_y) const {
    return static_cast<float>(twips::FromPixels(desk_y - twips::ScreenPixels(form.Top, scale_), scale_));
  }

  void Dispatch(const std::array<double, kPageEventSize>& event, EventSink& sink) {
    const auto value = [&](int i) { return static_cast<int>(event[static_cast<std::size_t>(i)]); };
    switch (static_cast<PageEvent>(value(0))) {
      case PageEvent::KeyDown:
      case PageEvent::KeyUp: {
        const int index = value(1);
        if (index < 0 || index >= static_cast<int>(kPageKeys.size())) return;
        const int vk = kPageKeys[static_cast<std::size_t>(index)];
        static_cast<PageEvent>(value(0)) == PageEvent::KeyDown ? sink.KeyDown(vk) : sink.KeyUp(vk);
        return;
      }
      case PageEvent::FocusLost: sink.FocusLost(); return;
      case PageEvent::MouseDown:
      case PageEvent::MouseUp:
        if (Form* form = FormOf(event[1]); form && value(2) >= 0 && value(2) < static_cast<int>(kPageButtons.size())) {
          const int button = kPageButtons[static_cast<std::size_t>(value(2))];
          const float x = ClientX(*form, event[3]), y = ClientY(*form, event[4]);
          static_cast<PageEvent>(value(0)) == PageEvent::MouseDown ? sink.MouseDown(*form, button, x, y)
                                                                    : sink.MouseUp(*form, button, x, y);
        }
        return;
      case PageEvent::MouseMove:
        if (Form* form = FormOf(event[1])) sink.MouseMove(*form, ClientX(*form, event[2]), ClientY(*form, event[3]));
        return;
      case PageEvent::PadButton:
        SendPadKeys(pads_.Button(value(1), static_cast<PadButton>(value(2)), value(3) != 0), sink);
        return;
      case PageEvent::PadAxis:
        SendPadKeys(pads_.Axis(value(1), static_cast<PadAxis>(value(2)), value(3)), sink);
        return;
      case PageEvent::PadRemoved: SendPadKeys(pads_.Remove(value(1)), sink); return;
      case PageEvent::None: return;
    }
  }

  // The controllers' state is followed always; their keys reach the game
  // only while typed keys would.
  void SendPadKeys(const std::vector<KeyTransition>& transitions, EventSink& sink) {
    if (tank_page_keys_reach_game()) SendKeys(transitions, sink);
  }

  int scale_ = 1;
  bool scale_chosen_ = false;
  std::map<const Form*, int> ids_;
  PageCanvases canvases_;
  ControllerKeys pads_;
};

}  // namespace

std::unique_ptr<AllInOneHost> CreateWebHost() { return std::make_unique<WebHost>(); }

}  // namespace rt
