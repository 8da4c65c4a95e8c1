#include "runtime/core/form.h"

#include <algorithm>

#include "runtime/core/form_registry.h"
#include "runtime/core/runtime.h"

namespace rt {

Control::Control(Form& form, std::string name) : form_(form), name_(std::move(name)) { form.Add(*this); }

bool Control::Contains(float x, float y) const {
  return x >= static_cast<float>(Left.get()) && x < static_cast<float>(Left + Width) &&
         y >= static_cast<float>(Top.get()) && y < static_cast<float>(Top + Height);
}

std::optional<TwipsRect> Control::DrawnBox() const {
  if (!Visible) return std::nullopt;
  return TwipsRect{Left, Top, Width, Height};
}

void Control::PropertyChanged() { form_.ControlChanged(*this); }

void Control::CopyPlacementFrom(const Control& other) {
  Left = other.Left;
  Top = other.Top;
  Width = other.Width;
  Height = other.Height;
}

void Image::LoadFrom(const Image& element0) {
  CopyPlacementFrom(element0);
  Picture = element0.Picture;
  Visible = false;
}

Form::Form(std::string name, std::string caption) : name_(std::move(name)), caption_(std::move(caption)) {
  FormRegistry::Register(*this);
}

Form::~Form() { FormRegistry::Unregister(*this); }

const Control* Form::ControlAt(float x, float y) const {
  for (auto it = z_order_.rbegin(); it != z_order_.rend(); ++it) {
    if ((*it)->Visible && (*it)->Contains(x, y)) return *it;
  }
  return nullptr;
}

void Form::Add(Control& control) {
  z_order_.push_back(&control);
  Invalidate();
}

void Form::Remove(Control& control) {
  std::erase(z_order_, &control);
  std::erase(changed_, &control);
  Invalidate();
}

void Form::PlaceAbove(Control& control, const Control& below) {
  std::erase(z_order_, &control);
  auto it = std::find(z_order_.begin(), z_order_.end(), &below);
  z_order_.insert(it == z_order_.end() ? it : it + 1, &control);
  Invalidate();
}

void Form::ControlChanged(Control& control) {
  if (control.changed_) return;
  control.changed_ = true;
  changed_.push_back(&control);
}

FormDamage Form::TakeDamage() {
  FormDamage damage;
  damage.whole = whole_damage_;
  if (!whole_damage_) {
    damage.changes.reserve(changed_.size());
    for (const Control* control : changed_) {
      damage.changes.push_back({control, control->presented_box_, control->DrawnBox()});
    }
  }
  for (Control* control : whole_damage_ ? z_order_ : changed_) {
    control->changed_ = false;
    control->presented_box_ = control->DrawnBox();
  }
  changed_.clear();
  whole_damage_ = false;
  return damage;
}

void Form::PropertyChanged() {
  // A window that only moves keeps its picture.
  const bool resized = Width != shown_width_ || Height != shown_height_;
  const bool moved = Left != shown_left_ || Top != shown_top_;
  if (resized || !(Background == shown_background_)) Invalidate();
  shown_background_ = Background;
  if (!Loaded()) return;
  shown_width_ = Width;
  shown_height_ = Height;
  shown_left_ = Left;
  shown_top_ = Top;
  if (resized || moved) CurrentHost().windows.WindowChanged(*this);
  if (resized && IsShown()) Form_Resize();
}

void Form::Load() {
  state_ = FormState::Hidden;
  Design();
  Form_Load();
  double left = 0, top = 0;
  CurrentHost().windows.InitialPlacement(Width, Height, left, top);
  Left = left;
  Top = top;
}

void Form::Show() {
  if (!Loaded()) Load();
  if (IsShown()) return;
  state_ = FormState::Shown;
  Invalidate();
  CurrentHost().windows.WindowChanged(*this);
  if (Observer* observer = CurrentObserver()) observer->WindowChanged(*this);
  Form_Resize();
  Activate();
}

void Form::ShowModal() {
  Form* before = FormRegistry::Active();
  Show();
  {
    FormRegistry::PushModal(*this);
    struct PopOnExit {
      ~PopOnExit() { FormRegistry::PopModal(); }
    } pop;
    while (Loaded()) {
      DoEvents();
      if (Loaded()) IdleUntil(kNoDeadline);
    }
  }
  // The window that was active before gets the focus back.
  if (before && before != this && FormRegistry::Active() == nullptr) before->Activate();
}

void Form::Hide() {
  if (state_ != FormState::Shown) return;
  state_ = FormState::Hidden;
  if (FormRegistry::Active() == this) FormRegistry::SetActive(nullptr);
  CurrentHost().windows.WindowChanged(*this);
  if (Observer* observer = CurrentObserver()) observer->WindowChanged(*this);
}

void Form::Unload() {
  if (!Loaded()) return;
  state_ = FormState::Unloaded;
  if (FormRegistry::Active() == this) FormRegistry::SetActive(nullptr);
  CurrentHost().windows.WindowChanged(*this);
  if (Observer* observer = CurrentObserver()) observer->WindowChanged(*this);
  // After the handler, which may end the program.
  struct DropOnExit {
    Form& form;
    ~DropOnExit() {
      for (LoadedElements* array : form.arrays_) array->DropLoaded();
    }
  } drop{*this};
  Form_Unload();
}

void Form::QueryClose() { Unload(); }

void Form::Activate() {
  if (!IsShown()) return;
  FormRegistry::SetActive(this);
  Form_Activate();
}

}  // namespace rt
