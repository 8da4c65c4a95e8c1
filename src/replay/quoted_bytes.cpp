#include "replay/quoted_bytes.h"

#include "runtime/storage/text_encoding.h"

namespace replay {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

std::optional<int> HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return std::nullopt;
}

}  // namespace

std::string QuotedBytes(std::string_view bytes) {
  const bool utf8 = rt::IsValidUtf8(bytes);
  std::string quoted = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': quoted += "\\\\"; continue;
      case '"': quoted += "\\\""; continue;
      case '\r': quoted += "\\r"; continue;
      case '\n': quoted += "\\n"; continue;
      case '\t': quoted += "\\t"; continue;
      default: break;
    }
    if (byte < 0x20 || byte == 0x7f || c == '#' || (byte > 0x7f && !utf8)) {
      quoted += "\\x";
      quoted += kHexDigits[byte >> 4];
      quoted += kHexDigits[byte & 0xf];
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

std::optional<std::string> UnquotedBytes(std::string_view quoted) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
  quoted = quoted.substr(1, quoted.size() - 2);
  std::string bytes;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    const char c = quoted[i];
    if (c == '"') return std::nullopt;
    if (c != '\\') {
      bytes += c;
      continue;
    }
    if (++i == quoted.size()) return std::nullopt;
    switch (quoted[i]) {
      case '\\': bytes += '\\'; break;
      case '"': bytes += '"'; break;
      case 'r': bytes += '\r'; break;
      case 'n': bytes += '\n'; break;
      case 't': bytes += '\t'; break;
      case 'x': {
        if (i + 2 >= quoted.size()) return std::nullopt;
        const auto high = HexValue(quoted[i + 1]);
        const auto low = HexValue(quoted[i + 2]);
        if (!high || !low) return std::nullopt;
        bytes += static_cast<char>(*high << 4 | *low);
        i += 2;
        break;
      }
      default: return std::nullopt;
    }
  }
  return bytes;
}

}  // namespace replay
