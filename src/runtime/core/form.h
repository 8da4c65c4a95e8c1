#pragma once

#include <string>
#include <vector>

#include "runtime/core/controls.h"
#include "runtime/core/picture.h"
#include "runtime/core/property.h"

namespace rt {

enum class FormState { Unloaded, Hidden, Shown };

// A top-level window: position and size in twips, a background picture and
// its controls in z-order (first drawn first).
class Form : public PropertyOwner {
 public:
  // `caption` is the window's title for the window manager and the taskbar.
  Form(std::string name, std::string caption);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  FormState State() const { return state_; }
  bool Loaded() const { return state_ != FormState::Unloaded; }
  bool IsShown() const { return state_ == FormState::Shown; }

  Property<double> Left{*this, 0};  // screen position
  Property<double> Top{*this, 0};
  Property<int> Width{*this, 0};
  Property<int> Height{*this, 0};
  Property<Picture> Background{*this, {}};

  int ScaleWidth() const { return Width; }  // client area: the window has no border
  int ScaleHeight() const { return Height; }

  void Show();       // loads the form first when needed
  void ShowModal();  // returns once the form has been unloaded
  void Hide();
  void Unload();
  // The window manager asked to close the window (its close button, Alt+F4).
  virtual void QueryClose();
  // The window became the active one: shown, or given the focus again.
  void Activate();

  const std::vector<Control*>& ZOrder() const { return z_order_; }
  const Control* ControlAt(float x, float y) const;

  // Whether something was changed that shows, and what, since the last
  // present; taking it starts afresh.
  bool Damaged() const { return whole_damage_ || !changed_.empty(); }
  FormDamage TakeDamage();
  // All of the form is to be drawn again.
  void Invalidate() { whole_damage_ = true; }

  void PropertyChanged() override;

 protected:
  virtual void Form_Load() {}
  virtual void Form_Unload() {}
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  // Puts every control back to its designed state; runs before each Form_Load.
  virtual void Design() {}

 private:
  friend class Control;
  template <class T>
  friend class ControlArray;
  void Add(Control& control);
  void Add(LoadedElements& array) { arrays_.push_back(&array); }
  void ControlChanged(Control& control);
  void Remove(Control& control);
  void PlaceAbove(Control& control, const Control& below);
  void Load();

  std::string name_;
  std::string caption_;
  FormState state_ = FormState::Unloaded;
  std::vector<Control*> z_order_;
  std::vector<LoadedElements*> arrays_;
  bool whole_damage_ = true;
  std::vector<Control*> changed_;
  double shown_left_ = 0, shown_top_ = 0;
  int shown_width_ = 0, shown_height_ = 0;
  Picture shown_background_;
};

template <class T>
ControlArray<T>::ControlArray(Form& form, const std::string& name, int designed) : name_(name), designed_(designed) {
  for (int i = 0; i < designed; ++i) items_.emplace_back(form, ElementName(i));
  form.Add(*this);
}

template <class T>
T& ControlArray<T>::Load(int index) {
  if (index != Count()) throw std::out_of_range(name_ + ": elements load in order");
  T& created = items_.emplace_back(items_.front().Parent(), ElementName(index));
  created.Parent().PlaceAbove(created, items_[static_cast<std::size_t>(index - 1)]);
  created.LoadFrom(items_.front());
  return created;
}

template <class T>
void ControlArray<T>::DropLoaded() {
  while (Count() > designed_) {
    items_.back().Parent().Remove(items_.back());
    items_.pop_back();
  }
}

}  // namespace rt
