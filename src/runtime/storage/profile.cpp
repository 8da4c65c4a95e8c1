#include "runtime/storage/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "runtime/storage/atomic_file.h"
#include "runtime/storage/text_encoding.h"
#include "runtime/storage/text_line.h"

namespace rt {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

enum class LineKind { kOther, kSection, kKey };

struct LineInfo {
  LineKind kind = LineKind::kOther;
  std::string_view name;
  std::string_view raw_value;  // keys only: everything after the '='
};

LineInfo Classify(std::string_view line) {
  const std::string_view content = line.substr(std::min(line.find_first_not_of(kBlanks), line.size()));
  if (content.empty() || content.front() == ';') return {};
  if (content.front() == '[') {
    // A header that never closes opens no section, and is no key either.
    const std::size_t close = content.find(']');
    if (close == std::string_view::npos) return {};
    return {LineKind::kSection, Trim(content.substr(1, close - 1)), {}};
  }
  const std::size_t equals = content.find('=');
  if (equals == std::string_view::npos) return {};
  return {LineKind::kKey, Trim(content.substr(0, equals)), content.substr(equals + 1)};
}

// The value's bytes as a Windows profile read takes them: blanks trimmed, one pair of
// quotes taken off, up to the first NUL.
std::string_view RawValue(std::string_view raw_value) {
  std::string_view value = Trim(raw_value);
  if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'')) {
    value = value.substr(1, value.size() - 2);
  }
  return value.substr(0, value.find('\0'));
}

// Each value on its own: one stray byte elsewhere must not turn the rest into
// mojibake. The cut comes first, in the value's own encoding, so a Windows name
// keeps every character that its own program would have read.
std::string DecodedValue(std::string_view value) {
  if (IsValidUtf8(value)) return std::string(Utf8Prefix(value, kMaxValueBytes));
  return Cp932ToUtf8(Cp932Prefix(value, kMaxValueBytes));
}

// UTF-8, unless only the Windows code page holds the text within a read: a long
// Japanese name that came from a Windows file goes back the way it came.
std::string StoredBytes(std::string_view value) {
  std::string text = OneLineText(ReplaceInvalidUtf8(value), std::string::npos);
  if (text.size() <= kMaxValueBytes) return text;
  const std::optional<std::string> windows = Utf8ToCp932(text);
  if (windows && windows->size() <= kMaxValueBytes && !IsValidUtf8(*windows)) return *windows;
  return std::string(Utf8Prefix(text, kMaxValueBytes));
}

// A name with a line break, a ']' in a section or a '=' in a key, blanks at its
// ends and the like would land in the file as something else.
void RequireReadableName(std::string_view name, LineKind kind, const std::string& line) {
  const LineInfo read_back = Classify(line);
  if (!IsValidUtf8(name) || OneLineText(name, name.size()) != name || read_back.kind != kind ||
      read_back.name != name) {
    throw std::invalid_argument("not a usable profile name: " + std::string(name));
  }
}

std::string TextWithNewlines(std::string_view text) {
  std::string lines;
  lines.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lines += text[i];
    }
  }
  if (!lines.empty() && lines.back() != '\n') lines += '\n';
  return lines;
}

std::string WithoutByteOrderMarks(std::string_view bytes) {
  // All of them: a BOM left at the start would be skipped on the next read and
  // change what the first line means.
  while (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return std::string(bytes);
}

// The whole file, or nullopt with errno set: EFBIG when it holds more than `limit` bytes.
std::optional<std::string> WholeFile(int fd, std::size_t limit) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) return bytes;
    if (got > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
      if (bytes.size() > limit) {
        errno = EFBIG;
        return std::nullopt;
      }
    } else if (errno != EINTR) {
      return std::nullopt;
    }
  }
}

// The file's bytes, or nullopt with errno set. A folder, a pipe or a device is no
// ranking: reading one would show a blank table, wait forever or never end.
std::optional<std::string> RegularFileBytes(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  if (!S_ISREG(status.st_mode)) {
    errno = EINVAL;
    return std::nullopt;
  }
  return WholeFile(fd, kMaxFileBytes);
}

}  // namespace

struct Profile::Location {
  bool section_found = false;
  std::size_t insert_at = 0;  // where a new key of the section goes
  bool key_found = false;
  std::size_t key_line_begin = 0;
  std::size_t key_line_end = 0;  // at its '\n'
  std::string_view raw_value;
};

Profile Profile::Parse(std::string_view bytes) {
  Profile profile;
  profile.text_ = TextWithNewlines(WithoutByteOrderMarks(bytes));
  return profile;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
  // Without blocking, so that a pipe in the file's place cannot hold the game up.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> bytes = RegularFileBytes(fd);
  const int error = errno;
  ::close(fd);
  errno = error;
  return bytes;
}

ProfileFile Profile::Read(const std::filesystem::path& file) {
  ProfileFile result;
  const std::optional<std::string> bytes = ReadFileBytes(file);
  if (!bytes && (errno == ENOENT || errno == ENOTDIR)) return result;
  result.exists = true;
  if (bytes) {
    result.profile = Parse(*bytes);
  } else if (errno == EINVAL) {
    result.error = file.string() + " is not a regular file";
  } else if (errno == EFBIG) {
    result.error = file.string() + " is larger than any ranking";
  } else {
    result.error = "cannot read " + file.string() + ": " + std::strerror(errno);
  }
  return result;
}

Profile::Location Profile::Locate(std::string_view section, std::string_view key) const {
  Location found;
  const std::string_view text = text_;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = text.find('\n', begin);
    const LineInfo line = Classify(text.substr(begin, end - begin));
    if (line.kind == LineKind::kSection) {
      if (found.section_found) break;
      found.section_found = SameName(line.name, section);
      found.insert_at = end + 1;
    } else if (found.section_found && line.kind == LineKind::kKey) {
      if (SameName(line.name, key)) {
        found.key_found = true;
        found.key_line_begin = begin;
        found.key_line_end = end;
        found.raw_value = line.raw_value;
        break;
      }
      found.insert_at = end + 1;
    }
    begin = end + 1;
  }
  return found;
}

std::optional<std::string> Profile::Get(std::string_view section, std::string_view key) const {
  const Location place = Locate(section, key);
  if (!place.key_found) return std::nullopt;
  return DecodedValue(RawValue(place.raw_value));
}

void Profile::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string header(1, '[');
  header.append(section).push_back(']');
  RequireReadableName(section, LineKind::kSection, header);
  std::string line = std::string(key) + "=";
  RequireReadableName(key, LineKind::kKey, line);

  const std::string stored = StoredBytes(value);
  line += RawValue(stored) == stored ? stored : "\"" + stored + "\"";
  line += '\n';

  const Location place = Locate(section, key);
  if (place.key_found) {
    text_.replace(place.key_line_begin, place.key_line_end + 1 - place.key_line_begin, line);
  } else if (place.section_found) {
    text_.insert(place.insert_at, line);
  } else {
    text_ += header + "\n" + line;
  }
}

std::string Profile::Serialize() const {
  std::string bytes;
  bytes.reserve(text_.size() + text_.size() / 8);
  for (const char c : text_) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

std::optional<std::string> Profile::Write(const std::filesystem::path& file) const {
  return ReplaceFileAtomically(file, Serialize());
}

}  // namespace rt
