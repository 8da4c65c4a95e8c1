// Arbitrary bytes as a profile: one Set must change that key and nothing else.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/storage/profile.h"
#include "runtime/storage/text_encoding.h"
#include "runtime/storage/text_line.h"

namespace {

constexpr std::size_t kMostNames = 16;

void Require(bool holds) {
  if (!holds) std::abort();
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Everything in the file that may be a section or key name: what stands inside
// brackets or before an '='. More than there really is does no harm; Get decides.
std::vector<std::string> NamesIn(std::string_view text) {
  std::set<std::string> names;
  while (!text.empty() && names.size() < kMostNames) {
    const std::size_t end = std::min(text.find("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 2, text.size()));
    if (const std::size_t open = line.find('['); open != std::string_view::npos) {
      names.emplace(Trim(line.substr(open + 1, line.find(']', open) - open - 1)));
    }
    names.emplace(Trim(line.substr(0, line.find('='))));
  }
  return {names.begin(), names.end()};
}

bool IsClean(std::string_view value) {
  return rt::IsValidUtf8(value) && std::ranges::none_of(value, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

void RequireSameReads(const rt::Profile& a, const rt::Profile& b, const std::vector<std::string>& names,
                      std::string_view skip_section, std::string_view skip_key) {
  for (const std::string& section : names) {
    for (const std::string& key : names) {
      if (SameName(section, skip_section) && SameName(key, skip_key)) continue;
      Require(a.Get(section, key) == b.Get(section, key));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::uint8_t choice = input.ConsumeIntegral<std::uint8_t>();
  std::string section = input.ConsumeRandomLengthString(40);
  std::string key = input.ConsumeRandomLengthString(40);
  const std::string value = input.ConsumeRandomLengthString(2048);
  const rt::Profile before = rt::Profile::Parse(input.ConsumeRemainingBytesAsString());

  const std::string saved_before = before.Serialize();
  Require(rt::Profile::Parse(saved_before).Serialize() == saved_before);
  std::vector<std::string> names = NamesIn(saved_before);
  // Mostly aim at names the file has, so that replacing and inserting get exercised.
  if (!names.empty() && (choice & 1)) section = names[(choice >> 2) % names.size()];
  if (!names.empty() && (choice & 2)) key = names[(choice >> 5) % names.size()];
  RequireSameReads(before, rt::Profile::Parse(saved_before), names, {}, {});

  rt::Profile after = before;
  try {
    after.Set(section, key, value);
  } catch (const std::invalid_argument&) {
    return 0;
  }
  const std::string saved_after = after.Serialize();
  for (std::size_t at = saved_after.find_first_of("\r\n"); at != std::string::npos;
       at = saved_after.find_first_of("\r\n", at + 2)) {
    Require(saved_after.compare(at, 2, "\r\n") == 0);
  }

  // All of the value when it fits a read in UTF-8 or in CP932, else as much as fits.
  const std::string whole = rt::OneLineText(rt::ReplaceInvalidUtf8(value), std::string::npos);
  if (IsClean(value)) Require(whole == value);
  const rt::Profile reread = rt::Profile::Parse(saved_after);
  const std::string got = after.Get(section, key).value_or("");
  Require(IsClean(got) && whole.starts_with(got));
  if (whole.size() <= rt::kMaxValueBytes) Require(got == whole);
  Require(reread.Get(section, key) == got);

  names.push_back(section);
  names.push_back(key);
  RequireSameReads(before, reread, names, section, key);
  return 0;
}
