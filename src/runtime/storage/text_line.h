#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// The longest value a profile read gives back.
constexpr std::size_t kMaxValueBytes = 1023;

// `text` as one line of UTF-8: control characters dropped, cut to
// `max_bytes` at a character boundary.
std::string OneLineText(std::string_view text, std::size_t max_bytes = kMaxValueBytes);

}  // namespace rt
