#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct ProfileFile;

// Far beyond any real ranking; a larger file is not read at all.
constexpr std::size_t kMaxFileBytes = 4 << 20;

// The bytes of a regular file of at most kMaxFileBytes, read without blocking;
// nullopt with errno set for anything else (ENOENT when nothing is there).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

// One INI file held as its text, so that a save rewrites only the lines it changes.
// Section and key names match without regard to ASCII case; only the first matching
// section, and in it the first matching key, counts.
class Profile {
 public:
  // The bytes as they are, a leading BOM skipped; each value is decoded when read.
  static Profile Parse(std::string_view bytes);
  // Follows links; reads only a regular file of at most kMaxFileBytes.
  static ProfileFile Read(const std::filesystem::path& file);

  // The value as a Windows profile read gives it, in UTF-8: blanks trimmed, one pair of
  // quotes taken off, up to the first NUL, at most kMaxValueBytes as the file holds it.
  // A value that is valid UTF-8 is UTF-8; any other was written on Windows in CP932.
  // nullopt when the section or the key is missing.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;

  // Stores OneLineText(ReplaceInvalidUtf8(value)), quoted where reading would change it,
  // in the key's line, or in a new line after the section's last key, or in a new
  // section at the end. The value is written in UTF-8, or in CP932 when only that
  // keeps it within kMaxValueBytes. Throws std::invalid_argument for a section or key
  // name that would not read back as itself.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  // Every line ending in CR LF; lines never set keep their bytes.
  std::string Serialize() const;

  // Replaces the file in one step; nullopt on success, otherwise what failed, with the
  // old file left as it was.
  [[nodiscard]] std::optional<std::string> Write(const std::filesystem::path& file) const;

  bool operator==(const Profile&) const = default;

 private:
  struct Location;
  Location Locate(std::string_view section, std::string_view key) const;

  std::string text_;  // the file's bytes; every line, the last one too, ends in '\n'
};

// What Read found at a path.
struct ProfileFile {
  Profile profile;                   // empty unless the file was read
  bool exists = false;               // false only when nothing is at the path
  std::optional<std::string> error;  // something is there but is no file that can be read
};

}  // namespace rt
