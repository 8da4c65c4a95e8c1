#pragma once

#include <chrono>
#include <filesystem>

namespace rt {

// An exclusive lock on ".NAME.lock" beside the file that `file` leads to, held while
// the object lives, so that copies of the game sharing one file take turns at
// reading, changing and writing it. Where no lock file can be made (a folder that
// cannot be written), nothing is locked: nothing can be written there either.
class FileLock {
 public:
  static constexpr std::chrono::milliseconds kPatience{3000};

  // Waits at most `patience` for a copy that holds the lock.
  explicit FileLock(const std::filesystem::path& file, std::chrono::milliseconds patience = kPatience);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Another copy held the lock for longer than the patience allowed.
  bool Busy() const { return busy_; }

 private:
  int fd_ = -1;
  bool busy_ = false;
};

}  // namespace rt
