#pragma once

#include <filesystem>
#include <optional>

#include "replay/script.h"

namespace replay {

// Where a replayed game keeps "save.ini": the folder asked for, or a fresh
// empty one that goes away with the run. It starts with the script's
// ranking file when the script has one.
class RunFolder {
 public:
  // Throws std::system_error when the folder or the file cannot be made.
  RunFolder(std::optional<std::filesystem::path> given, const Script& script);
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  ~RunFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool owned_ = false;
};

}  // namespace replay
