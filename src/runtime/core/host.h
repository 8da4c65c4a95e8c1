#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/calendar.h"
#include "runtime/core/damage.h"

namespace rt {

class Form;
struct PictureData;

constexpr std::int64_t kNoDeadline = std::numeric_limits<std::int64_t>::max();

// What a host reports to the runtime. Mouse positions are in twips of the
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
  virtual void FocusGained(Form& form) = 0;  // the form's window got the focus
  virtual void EndRequested() = 0;  // from outside the windows: a kill, Ctrl+C, the session's end

 protected:
  ~EventSink() = default;
};

// The clock and what wakes the program.
class EventSource {
 public:
  virtual std::int64_t Now() = 0;  // milliseconds; never wraps
  virtual void Poll(EventSink& sink) = 0;
  // Returns at the deadline or as soon as input may have arrived.
  virtual void WaitUntil(std::int64_t deadline) = 0;

 protected:
  ~EventSource() = default;
};

// The windows of the forms on the screen.
class WindowHost {
 public:
  // The integer window scale; fixed by the first form placed.
  virtual int Scale() const = 0;
  // Where a window of this size first appears, in twips of the screen.
  virtual void InitialPlacement(int width_twips, int height_twips, double& left, double& top) = 0;
  // The form was shown, hidden, unloaded, moved or resized.
  virtual void WindowChanged(const Form& form) = 0;
  // Puts what changed on the form on the screen; the whole form at first.
  virtual void Present(const Form& form, const FormDamage& damage) = 0;
  virtual void SetTopmost(const Form& form) = 0;
  virtual void SetRoundRegion(const Form& form, int width_px, int height_px, int corner_px) = 0;

 protected:
  ~WindowHost() = default;
};

struct InputBoxRequest {
  std::string prompt, title, default_text;
};

// The modal input box.
class DialogHost {
 public:
  virtual void OpenInputBox(const InputBoxRequest& request) = 0;
  // The answer once the box was closed: the text on OK, "" on Cancel.
  virtual std::optional<std::string> TakeInputBoxAnswer() = 0;

 protected:
  ~DialogHost() = default;
};

// What the program learns of the machine it runs on.
class Environment {
 public:
  virtual std::uint64_t ClockSeed() = 0;  // what seeds the random source
  virtual Date Today() = 0;
  virtual std::string ShortDateText(Date date) = 0;
  virtual std::filesystem::path ProgramFolder() = 0;
  virtual std::filesystem::path UserDataFolder() = 0;
  // The decoded picture file; throws FatalError when it cannot be read.
  virtual std::shared_ptr<const PictureData> ReadPicture(const std::filesystem::path& file) = 0;

 protected:
  ~Environment() = default;
};

// The four things a host provides. Tests may take each from elsewhere.
struct Host {
  EventSource& events;
  WindowHost& windows;
  DialogHost& dialogs;
  Environment& environment;
};

// A host that provides all four itself.
class AllInOneHost : public EventSource, public WindowHost, public DialogHost, public Environment {
 public:
  virtual ~AllInOneHost() = default;
  Host Parts() { return {*this, *this, *this, *this}; }
};

}  // namespace rt
