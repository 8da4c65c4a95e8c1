#pragma once

#include <string>
#include <string_view>

#include "runtime/core/form.h"

namespace replay {

// A window of the program by name; "unloaded" also before it was ever created.
rt::FormState WindowState(std::string_view name);
std::string_view StateWord(rt::FormState state);

// The caption of the game window's banner while it is switched on, else nullptr.
const std::string* ShownBanner();

}  // namespace replay
