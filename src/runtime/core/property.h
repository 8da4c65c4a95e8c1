#pragma once

// A control property that tells its owner when it really changes, so the
// runtime redraws only what moved and the game code can write `Img.Visible = true`.

#include <utility>

namespace rt {

class PropertyOwner {
 public:
  virtual void PropertyChanged() = 0;

 protected:
  ~PropertyOwner() = default;
};

template <class T>
class Property {
 public:
  Property(PropertyOwner& owner, T value) : owner_(owner), value_(std::move(value)) {}
  Property(const Property&) = delete;

  Property& operator=(const T& value) {
    if (!(value_ == value)) {
      value_ = value;
      owner_.PropertyChanged();
    }
    return *this;
  }
  Property& operator=(const Property& other) { return *this = other.value_; }

  operator const T&() const { return value_; }
  const T& get() const { return value_; }

 private:
  PropertyOwner& owner_;
  T value_;
};

}  // namespace rt
