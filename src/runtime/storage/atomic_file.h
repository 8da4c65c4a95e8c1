#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The system calls a file replacement makes, one method each, so that a test can make
// any one of them fail. Each returns what the system call it wraps returns.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int Stat(const char* path, struct stat* status);
  virtual int CreateUnnamed(const char* folder, mode_t mode);  // open(O_TMPFILE)
  virtual int Link(int fd, const char* path);                  // gives an unnamed file a name
  virtual int CreateExclusive(const char* path, mode_t mode);  // open(O_CREAT | O_EXCL)
  virtual int Fchmod(int fd, mode_t mode);
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
  virtual int OpenFolder(const char* path);
};

// Where a chain of symbolic links at `file` ends: `file` itself when it is no link.
// The end need not exist yet.
std::filesystem::path LinkTarget(const std::filesystem::path& file);

// Replaces `file` by `bytes` in one step: a temporary file in the same folder is
// written, synced and renamed over it. An existing file keeps its permissions; a
// symbolic link stays as it is and the file it leads to is replaced.
// Temporary files that a crashed replacement of the same file left behind are
// removed, so two replacements of one file must not run at once (see FileLock).
// nullopt means success; otherwise the text says what failed, the old file is
// as it was and the temporary file is gone.
[[nodiscard]] std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& file,
                                                               std::string_view bytes);
[[nodiscard]] std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& file,
                                                               std::string_view bytes, FileCalls& calls);

}  // namespace rt
