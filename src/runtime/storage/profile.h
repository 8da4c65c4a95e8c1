#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct ProfileFile;

// One INI file held as its text, so that a save rewrites only the lines it changes.
// Section and key names match without regard to ASCII case; only the first matching
// section, and in it the first matching key, counts.
class Profile {
 public:
  // Valid UTF-8 is taken as it is (a leading BOM skipped); anything else was written
  // on Windows and is read as CP932.
  static Profile Parse(std::string_view bytes);
  static ProfileFile Read(const std::filesystem::path& file);

  // The value as a Windows profile read gives it: blanks trimmed, one pair of quotes
  // taken off, up to the first NUL, at most kMaxValueBytes. nullopt when the section
  // or the key is missing.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;

  // Stores OneLineText(ReplaceInvalidUtf8(value)), quoted where reading would change it,
  // in the key's line, or in a new line after the section's last key, or in a new
  // section at the end. Throws std::invalid_argument for a section or key name that
  // would not read back as itself.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Serialize() const;  // UTF-8, every line ending in CR LF

  // Replaces the file in one step; nullopt on success, otherwise what failed, with the
  // old file left as it was.
  [[nodiscard]] std::optional<std::string> Write(const std::filesystem::path& file) const;

 private:
  struct Location;
  Location Locate(std::string_view section, std::string_view key) const;

  std::string text_;  // UTF-8; every line, the last one too, ends in '\n'
};

// What Read found at a path.
struct ProfileFile {
  Profile profile;                   // empty unless the file was read
  bool exists = false;               // false only when nothing is at the path
  std::optional<std::string> error;  // something is there but could not be read
};

}  // namespace rt
