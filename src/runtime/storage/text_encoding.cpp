#include "runtime/storage/text_encoding.h"

#include <cerrno>
#include <iconv.h>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace rt {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 character that `text` starts with, or 0.
// Overlong forms, surrogates and code points past U+10FFFF are not well formed.
std::size_t CharacterLength(std::string_view text) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) second_low = 0xA0;
    if (lead == 0xED) second_high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < second_low || byte(1) > second_high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuationByte(text[i])) return 0;
  }
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t length = CharacterLength(bytes);
    if (length == 0) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

std::string ReplaceInvalidUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t length = CharacterLength(bytes);
    if (length == 0) {
      text += kReplacementCharacter;
      bytes.remove_prefix(1);
    } else {
      text += bytes.substr(0, length);
      bytes.remove_prefix(length);
    }
  }
  return text;
}

namespace {

using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, int (*)(iconv_t)>;

// `bytes` converted by iconv; a byte that does not convert becomes U+FFFD when
// `replace` is set, else the whole conversion fails.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view bytes, bool replace) {
  const iconv_t handle = iconv_open(to, from);
  if (handle == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  const Converter converter(handle, iconv_close);

  std::string text;
  text.reserve(bytes.size() * 3 / 2);
  char* in = const_cast<char*>(bytes.data());  // iconv does not write through it
  std::size_t in_left = bytes.size();
  char buffer[4096];
  while (in_left > 0) {
    char* out = buffer;
    std::size_t out_left = sizeof buffer;
    const std::size_t result = iconv(converter.get(), &in, &in_left, &out, &out_left);
    text.append(buffer, static_cast<std::size_t>(out - buffer));
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
      if (!replace) return std::nullopt;
      // CP932 keeps no shift state, so going on after a bad byte is safe.
      text += kReplacementCharacter;
      ++in;
      --in_left;
    }
  }
  return text;
}

bool IsCp932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool IsCp932Trail(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
  std::optional<std::string> text = Convert("UTF-8", "CP932", bytes, true);
  // Without the converter only the ASCII part can be trusted.
  return text ? *std::move(text) : ReplaceInvalidUtf8(bytes);
}

std::optional<std::string> Utf8ToCp932(std::string_view text) {
  std::optional<std::string> bytes = Convert("CP932", "UTF-8", text, false);
  // Only a form that turns back into the same text will do.
  if (bytes && Cp932ToUtf8(*bytes) != text) return std::nullopt;
  return bytes;
}

std::string_view Cp932Prefix(std::string_view bytes, std::size_t max_bytes) {
  std::size_t cut = 0;
  while (cut < bytes.size()) {
    const bool pair = IsCp932Lead(static_cast<unsigned char>(bytes[cut])) && cut + 1 < bytes.size() &&
                      IsCp932Trail(static_cast<unsigned char>(bytes[cut + 1]));
    const std::size_t length = pair ? 2 : 1;
    if (cut + length > max_bytes) break;
    cut += length;
  }
  return bytes.substr(0, cut);
}

std::string_view Utf8Prefix(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  std::size_t cut = max_bytes;
  while (cut > 0 && IsContinuationByte(text[cut])) --cut;
  return text.substr(0, cut);
}

}  // namespace rt
