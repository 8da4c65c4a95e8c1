#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace replay {

// `text` as a JSON string: quotes, backslashes and control characters
// escaped, everything else (UTF-8 included) as it is.
std::string JsonQuoted(std::string_view text);

// The whole game state at `time` as one line of JSON.
std::string StateJson(std::int64_t time);

}  // namespace replay
