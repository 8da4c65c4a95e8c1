#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/core/damage.h"
#include "runtime/core/picture.h"
#include "runtime/core/property.h"

namespace rt {

class Form;

// Mouse buttons as the handlers see them; a move reports the set held.
enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

using MouseHandler = std::function<void(int Button, int Shift, float X, float Y)>;

// Anything placed on a form, in twips of the form's client area.
class Control : public PropertyOwner {
 public:
  Control(Form& form, std::string name);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  Form& Parent() const { return form_; }
  const std::string& Name() const { return name_; }
  bool Contains(float x, float y) const;
  // Where the control is drawn: its box while it is visible.
  std::optional<TwipsRect> DrawnBox() const;

  Property<bool> Visible{*this, true};
  Property<int> Left{*this, 0};
  Property<int> Top{*this, 0};
  Property<int> Width{*this, 0};
  Property<int> Height{*this, 0};

  MouseHandler MouseDown;
  MouseHandler MouseMove;
  MouseHandler MouseUp;
  std::function<void()> Click;

  void PropertyChanged() override;

 protected:
  void CopyPlacementFrom(const Control& other);

 private:
  friend class Form;
  Form& form_;
  std::string name_;
  bool changed_ = false;  // since the form's last present
  std::optional<TwipsRect> presented_box_;
};

// A picture drawn at its own size from the control's top-left corner.
class Image : public Control {
 public:
  using Control::Control;
  Property<rt::Picture> Picture{*this, {}};

  // A new element of a control array: element 0's picture and placement, hidden.
  void LoadFrom(const Image& element0);
};

enum class FontFace { Gothic, FixedPitch };
struct Font {
  FontFace face = FontFace::Gothic;
  double points = 9;
  friend bool operator==(const Font&, const Font&) = default;
};

enum class Alignment { Left, Right, Center };
enum class BackStyle { Transparent, Opaque };

class Label : public Control {
 public:
  using Control::Control;
  Property<std::string> Caption{*this, {}};
  Property<rt::Font> Font{*this, {}};
  Property<std::uint32_t> ForeColor{*this, 0x000000};  // 0xRRGGBB
  Property<std::uint32_t> BackColor{*this, 0xFFFFFF};
  Property<rt::BackStyle> BackStyle{*this, BackStyle::Transparent};
  Property<rt::Alignment> Alignment{*this, Alignment::Left};
};

// A periodic tick that runs only while the program yields to the runtime.
class Timer : public PropertyOwner {
 public:
  Timer(int interval_ms, std::function<void()> handler);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  Property<bool> Enabled{*this, true};
  Property<int> Interval;

  void PropertyChanged() override;

 private:
  friend class TimerQueue;
  std::function<void()> handler_;
  bool armed_ = false;
  // Shared with a tick in progress, whose handler may destroy the timer.
  std::shared_ptr<bool> running_ = std::make_shared<bool>(false);
  std::int64_t due_ = 0;
};

// What a form needs of its control arrays when it is unloaded.
class LoadedElements {
 public:
  // Removes the elements created at run time, so the next load starts from the design.
  virtual void DropLoaded() = 0;

 protected:
  ~LoadedElements() = default;
};

// Element 0 exists by design; further elements are created at load time.
template <class T>
class ControlArray final : public LoadedElements {
 public:
  // `designed` elements exist from the start (element 0 at least).
  ControlArray(Form& form, const std::string& name, int designed = 1);

  T& operator[](int index) { return items_.at(static_cast<std::size_t>(index)); }
  const T& operator[](int index) const { return items_.at(static_cast<std::size_t>(index)); }
  int Count() const { return static_cast<int>(items_.size()); }

  // Creates element `index` (the next one) from element 0.
  T& Load(int index);
  void DropLoaded() override;

 private:
  std::string ElementName(int index) const { return name_ + "(" + std::to_string(index) + ")"; }

  std::string name_;
  int designed_;
  std::deque<T> items_;
};

}  // namespace rt
