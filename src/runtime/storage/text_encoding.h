#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

bool IsValidUtf8(std::string_view bytes);

// `bytes` with every byte that does not belong to a well-formed UTF-8
// character replaced by U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view bytes);

// Windows Japanese (CP932) text as UTF-8; bytes that do not convert become U+FFFD.
std::string Cp932ToUtf8(std::string_view bytes);
// UTF-8 text in CP932, or nullopt when a character has no CP932 form.
std::optional<std::string> Utf8ToCp932(std::string_view text);

// The longest prefix of CP932 `bytes` of at most `max_bytes` that does not
// split a two-byte character.
std::string_view Cp932Prefix(std::string_view bytes, std::size_t max_bytes);

// The longest prefix of UTF-8 `text` of at most `max_bytes` that does not
// split a character.
std::string_view Utf8Prefix(std::string_view text, std::size_t max_bytes);

}  // namespace rt
