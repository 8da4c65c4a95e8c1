#pragma once

#include <stdexcept>

namespace rt {

// Something the program cannot start or run without (display, font, picture).
// Its text is one line for the player: what is missing and how to get it.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace rt
