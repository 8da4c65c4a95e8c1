#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "platform/calendar.h"

namespace rt {

class Form;

constexpr std::int64_t kNoDeadline = std::numeric_limits<std::int64_t>::max();

// What a back end reports to the runtime. Mouse positions are in twips of the
// form's client area.
class EventSink {
 public:
  virtual void KeyDown(int vk) = 0;  // auto-repeat included
  virtual void KeyUp(int vk) = 0;
  virtual void FocusLost() = 0;
  virtual void MouseDown(Form& form, int button, float x, float y) = 0;
  virtual void MouseMove(Form& form, float x, float y) = 0;
  virtual void MouseUp(Form& form, int button, float x, float y) = 0;
  virtual void CloseRequested(Form& form) = 0;

 protected:
  ~EventSink() = default;
};

struct InputBoxRequest {
  std::string prompt, title, default_text;
};

// A display (or its stand-in): the clock, input, windows and their pictures.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::int64_t Now() = 0;  // milliseconds; never wraps
  virtual void Poll(EventSink& sink) = 0;
  // Returns at the deadline or as soon as input may have arrived.
  virtual void WaitUntil(std::int64_t deadline) = 0;

  virtual int Scale() const = 0;  // integer window scale
  // Where a window of this size first appears, in twips of the screen.
  virtual void InitialPlacement(int width_twips, int height_twips, double& left, double& top) = 0;
  // The form was shown, hidden, unloaded, moved or resized.
  virtual void WindowChanged(const Form& form) = 0;
  virtual void Present(const Form& form) = 0;
  virtual void SetTopmost(const Form& form) = 0;
  virtual void SetRoundRegion(const Form& form, int width_px, int height_px, int corner_px) = 0;

  virtual void OpenInputBox(const InputBoxRequest& request) = 0;
  // The answer once the box was closed: the text on OK, "" on Cancel.
  virtual std::optional<std::string> TakeInputBoxAnswer() = 0;

  virtual std::uint64_t ClockSeed() = 0;  // what seeds the random source
  virtual Date Today() = 0;
  virtual std::string ShortDateText(Date date) = 0;
  virtual std::filesystem::path ProgramFolder() = 0;
  virtual std::filesystem::path UserDataFolder() = 0;
};

}  // namespace rt
