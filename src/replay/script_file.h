#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "replay/script.h"

namespace replay {

// The script in the file; none, after one line to `errors` saying what is
// wrong and where ("FILE:LINE: what"), when it cannot be read or is not one.
std::optional<Script> LoadScript(const std::string& path, std::ostream& errors);

}  // namespace replay
