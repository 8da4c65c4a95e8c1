#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/controller_keys.h"
#include "runtime/core/host.h"

namespace rt {

// No display: a virtual clock that jumps to the next thing that can happen,
// and input scripted at virtual times. For tests, benchmarks and replays.
// Pictures are read by the reader it is given.
class VirtualHost final : public AllInOneHost {
 public:
  enum class MouseAction { Down, Up, Move };
  using PictureReader = std::function<std::shared_ptr<const PictureData>(const std::filesystem::path&)>;

  explicit VirtualHost(PictureReader read_picture) : read_picture_(std::move(read_picture)) {}

  void KeyDownAt(std::int64_t t, int vk);
  void KeyUpAt(std::int64_t t, int vk);
  void PressAt(std::int64_t t, int vk);  // down, and up 80 ms later
  // Controller input, turned into keys as the SDL host turns it.
  void ControllerButtonAt(std::int64_t t, PadButton button, bool down, int controller = 0);
  void ControllerAxisAt(std::int64_t t, PadAxis axis, int value, int controller = 0);
  // x and y in twips of the named form's client area.
  void MouseAt(std::int64_t t, MouseAction action, int button, const std::string& form, float x, float y);
  void ClickAt(std::int64_t t, const std::string& form, float x, float y);
  // The window manager asks to close the named form (its close button, Alt+F4).
  void CloseRequestAt(std::int64_t t, const std::string& form);
  // The window manager gives the named form's window the focus.
  void FocusAt(std::int64_t t, const std::string& form);
  // The program's windows lose the focus to another program's.
  void FocusLostAt(std::int64_t t);
  // A kill, Ctrl+C or the session's end asks the program to end.
  void EndRequestAt(std::int64_t t);
  // The answer to the input box open at t, or to the next one that opens.
  void InputAt(std::int64_t t, std::string text);
  // The run ends when the clock reaches t.
  void StopAt(std::int64_t t);
  // The run ends at t once everything that happens at t has happened: when
  // the clock would move past it.
  void StopAfter(std::int64_t t);
  // The clock stops at t and `action` runs there, in order with the input of
  // that time (a replay's state dump). It may call End().
  void CallAt(std::int64_t t, std::function<void()> action);
  // The time of the latest input or call scheduled so far; 0 when none is.
  std::int64_t LastScheduledTime() const;

  // Holds the clock back to another's pace: before the clock moves on to a
  // time, `pace` is asked how far it may go, that time or an earlier one
  // when something else came first. A recorded game shown at real speed.
  using Pace = std::function<std::int64_t(std::int64_t to)>;
  void SetPace(Pace pace) { pace_ = std::move(pace); }

  void SetScale(int scale) { scale_ = scale; }
  void SetSeed(std::uint64_t seed) { seed_ = seed; }
  void SetProgramFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

  bool StopReached() const { return stop_reached_; }
  bool InputBoxOpen() const { return input_box_.has_value(); }
  struct Region {
    int width_px = 0, height_px = 0, corner_px = 0;
  };
  std::optional<Region> RegionOf(const std::string& form) const;
  bool IsTopmost(const std::string& form) const { return std::find(raised_.begin(), raised_.end(), form) != raised_.end(); }
  // The forms set on top, in order; once for each time.
  const std::vector<std::string>& Raised() const { return raised_; }

  std::int64_t Now() override { return now_; }
  void Poll(EventSink& sink) override;
  void WaitUntil(std::int64_t deadline) override;
  int Scale() const override { return scale_; }
  void InitialPlacement(int, int, double& left, double& top) override { left = top = 0; }
  void WindowChanged(const Form&) override {}
  void Present(const Form&, const FormDamage&) override {}
  void SetTopmost(const Form& form) override;
  void SetRoundRegion(const Form& form, int width_px, int height_px, int corner_px) override;
  void OpenInputBox(const InputBoxRequest& request) override { input_box_ = request; }
  std::optional<std::string> TakeInputBoxAnswer() override;
  std::uint64_t ClockSeed() override { return seed_; }
  Date Today() override { return {2000, 1, 1}; }  // replays and tests show the same date
  std::string ShortDateText(Date date) override;
  std::filesystem::path ProgramFolder() override { return folder_; }
  std::filesystem::path UserDataFolder() override { return folder_; }
  std::shared_ptr<const PictureData> ReadPicture(const std::filesystem::path& file) override {
    return read_picture_(file);
  }

 private:
  struct Event {
    enum class Kind { KeyDown, KeyUp, Mouse, Close, Focus, FocusLost, End, PadButton, PadAxis, Call } kind = Kind::KeyDown;
    int code = 0;  // key, mouse button, or controller button or axis
    int controller = 0;
    int value = 0;  // controller button down (1) or up (0), or axis position
    MouseAction mouse = MouseAction::Move;
    std::string form;
    float x = 0, y = 0;
    std::function<void()> action;
  };
  struct Answer {
    std::int64_t time;
    std::string text;
  };

  static Event KeyEvent(Event::Kind kind, int vk) {
    Event event;
    event.kind = kind;
    event.code = vk;
    return event;
  }
  static Event FormEvent(Event::Kind kind, const std::string& form) {
    Event event;
    event.kind = kind;
    event.form = form;
    return event;
  }
  std::int64_t NextWake() const;

  std::int64_t now_ = 0;
  std::multimap<std::int64_t, Event> events_;
  std::deque<Answer> answers_;
  std::optional<std::int64_t> stop_;
  std::optional<std::int64_t> stop_after_;
  bool stop_reached_ = false;
  std::optional<InputBoxRequest> input_box_;
  int scale_ = 1;
  std::uint64_t seed_ = 1;
  std::filesystem::path folder_ = ".";
  std::map<std::string, Region> regions_;
  std::vector<std::string> raised_;
  PictureReader read_picture_;
  Pace pace_;
  ControllerKeys controllers_;
};

}  // namespace rt
