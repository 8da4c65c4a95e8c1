#include "runtime/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>
#include <vector>

namespace rt {

int FileCalls::Stat(const char* path, struct stat* status) { return ::stat(path, status); }
int FileCalls::CreateUnnamed(const char* folder, mode_t mode) {
  return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}
int FileCalls::Link(int fd, const char* path) {
  const std::string open_file = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, open_file.c_str(), AT_FDCWD, path, AT_SYMLINK_FOLLOW);
}
int FileCalls::CreateExclusive(const char* path, mode_t mode) {
  return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}
int FileCalls::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
ssize_t FileCalls::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileCalls::Fsync(int fd) { return ::fsync(fd); }
int FileCalls::Close(int fd) { return ::close(fd); }
int FileCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileCalls::Unlink(const char* path) { return ::unlink(path); }
int FileCalls::OpenFolder(const char* path) { return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

namespace {

using std::filesystem::path;

constexpr int kNameAttempts = 100;
constexpr int kMostLinkHops = 40;  // as the kernel allows
constexpr std::string_view kNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kNameLetterCount = 6;

// Call right after the failing call, before anything else can change errno.
std::string Failure(std::string_view what, const path& where) {
  return std::string(what) + " " + where.string() + ": " + std::strerror(errno);
}

path FolderOf(const path& file) { return file.has_parent_path() ? file.parent_path() : path("."); }

// ".save.ini." and six letters: hidden, and next to the file, so that the rename
// stays inside one file system.
std::string TemporaryPrefix(const path& file) {
  // Appended in steps: GCC 12 warns falsely about "." + std::string at -O3.
  std::string prefix = ".";
  prefix += file.filename().string();
  prefix += '.';
  return prefix;
}

path TemporaryName(const path& file) {
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kNameLetters.size() - 1);
  std::string name = TemporaryPrefix(file);
  for (std::size_t i = 0; i < kNameLetterCount; ++i) name += kNameLetters[pick(generator)];
  return FolderOf(file) / name;
}

bool IsTemporaryName(std::string_view name, const path& file) {
  const std::string prefix = TemporaryPrefix(file);
  if (!name.starts_with(prefix) || name.size() != prefix.size() + kNameLetterCount) return false;
  return name.substr(prefix.size()).find_first_not_of(kNameLetters) == std::string_view::npos;
}

// Left by a save that was killed between naming its file and the rename.
void RemoveStaleTemporaries(FileCalls& calls, const path& file) {
  std::vector<path> stale;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(file), error)) {
    if (IsTemporaryName(entry.path().filename().string(), file) && entry.symlink_status(error).type() ==
                                                                        std::filesystem::file_type::regular) {
      stale.push_back(entry.path());
    }
  }
  for (const path& name : stale) calls.Unlink(name.c_str());
}

// Mode 0666 lets the umask decide for a new file, as for any file the user creates.
int CreateTemporary(FileCalls& calls, const path& file, path& temporary) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = TemporaryName(file);
    const int fd = calls.CreateExclusive(temporary.c_str(), 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool GiveName(FileCalls& calls, int fd, const path& file, path& temporary) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = TemporaryName(file);
    if (calls.Link(fd, temporary.c_str()) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

std::optional<std::string> Fill(FileCalls& calls, int fd, const path& where, std::string_view bytes,
                                const std::optional<mode_t>& mode) {
  if (mode && calls.Fchmod(fd, *mode) != 0) return Failure("cannot set the permissions of", where);
  while (!bytes.empty()) {
    const ssize_t written = calls.Write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;  // no progress and no reason given
    if (written <= 0) return Failure("cannot write", where);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (calls.Fsync(fd) != 0) return Failure("cannot flush", where);
  return std::nullopt;
}

// The new file, complete and synced, under a temporary name beside `file`. Where
// the file system allows it, the file is named only once it is complete, so a
// crash while writing leaves nothing behind.
std::optional<std::string> WriteTemporary(FileCalls& calls, const path& file, std::string_view bytes,
                                          const std::optional<mode_t>& mode, path& temporary) {
  const path folder = FolderOf(file);
  if (const int fd = calls.CreateUnnamed(folder.c_str(), 0666); fd >= 0) {
    std::optional<std::string> error = Fill(calls, fd, folder, bytes, mode);
    const bool named = !error && GiveName(calls, fd, file, temporary);
    if (calls.Close(fd) != 0 && !error) error = Failure("cannot close a new file in", folder);
    if (error && named) calls.Unlink(temporary.c_str());
    if (error || named) return error;
    // This file system cannot name an unnamed file: write a named one instead.
  }
  const int fd = CreateTemporary(calls, file, temporary);
  if (fd < 0) return Failure("cannot create a file in", folder);
  std::optional<std::string> error = Fill(calls, fd, temporary, bytes, mode);
  if (calls.Close(fd) != 0 && !error) error = Failure("cannot close", temporary);
  if (error) calls.Unlink(temporary.c_str());
  return error;
}

// By now the new file is in place. A folder that cannot be synced (some file
// systems refuse) makes the save less durable but does not undo it.
void SyncFolder(FileCalls& calls, const path& folder) {
  const int fd = calls.OpenFolder(folder.c_str());
  if (fd < 0) return;
  calls.Fsync(fd);
  calls.Close(fd);
}

}  // namespace

path LinkTarget(const path& file) {
  path end = file;
  for (int hop = 0; hop < kMostLinkHops; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(end, error)) break;
    const path next = std::filesystem::read_symlink(end, error);
    if (error) break;
    end = next.is_absolute() ? next : end.parent_path() / next;
  }
  return end;
}

std::optional<std::string> ReplaceFileAtomically(const path& file, std::string_view bytes) {
  FileCalls system;
  return ReplaceFileAtomically(file, bytes, system);
}

std::optional<std::string> ReplaceFileAtomically(const path& file, std::string_view bytes, FileCalls& calls) {
  // A link the user made (to a synced folder, say) is kept: the file it leads to
  // is replaced, in that file's own folder.
  const path target = LinkTarget(file);
  struct stat old_status {};
  std::optional<mode_t> old_mode;
  if (calls.Stat(target.c_str(), &old_status) == 0) {
    old_mode = old_status.st_mode & 07777;
  } else if (errno != ENOENT) {
    return Failure("cannot look at", target);
  }

  RemoveStaleTemporaries(calls, target);
  path temporary;
  if (auto error = WriteTemporary(calls, target, bytes, old_mode, temporary)) return error;
  if (calls.Rename(temporary.c_str(), target.c_str()) != 0) {
    std::string error = Failure("cannot replace", target);
    calls.Unlink(temporary.c_str());
    return error;
  }
  SyncFolder(calls, FolderOf(target));
  return std::nullopt;
}

}  // namespace rt
