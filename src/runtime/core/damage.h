#pragma once

#include <optional>
#include <vector>

namespace rt {

class Control;

// A box on a form, in twips of its client area.
struct TwipsRect {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// What has to be drawn again since a form was last presented.
struct FormDamage {
  // All of it: the form was shown or resized, or got a new background or a
  // new control.
  bool whole = false;
  // Otherwise each control that changed, with the box it was drawn in at the
  // last present and the one it is drawn in now; none while it is hidden.
  struct Change {
    const Control* control = nullptr;
    std::optional<TwipsRect> was, is;
  };
  std::vector<Change> changes;

  bool Empty() const { return !whole && changes.empty(); }
};

}  // namespace rt
