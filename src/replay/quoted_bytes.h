#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace replay {

// Any bytes as one line of a script, in double quotes: \\ \" \r \n \t, and
// \xHH for other control bytes, for '#' (a script's comments) and, unless
// the whole is UTF-8, for every byte above 127.
std::string QuotedBytes(std::string_view bytes);

// The bytes back from a quoted text; nothing when it is not one.
std::optional<std::string> UnquotedBytes(std::string_view quoted);

}  // namespace replay
