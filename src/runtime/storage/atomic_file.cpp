#include "runtime/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace rt {

int FileCalls::Stat(const char* path, struct stat* status) { return ::stat(path, status); }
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

// Call right after the failing call, before anything else can change errno.
std::string Failure(std::string_view what, const path& where) {
  return std::string(what) + " " + where.string() + ": " + std::strerror(errno);
}

// Hidden and next to the file, so that the rename stays inside one file system.
path TemporaryName(const path& file) {
  static constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string name(1, '.');
  name.append(file.filename().string()).push_back('.');
  for (int i = 0; i < 6; ++i) name += kLetters[pick(generator)];
  return file.parent_path() / name;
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

std::optional<std::string> FillAndClose(FileCalls& calls, int fd, const path& temporary, std::string_view bytes,
                                        const std::optional<mode_t>& mode) {
  std::optional<std::string> error;
  if (mode && calls.Fchmod(fd, *mode) != 0) error = Failure("cannot set the permissions of", temporary);
  while (!error && !bytes.empty()) {
    const ssize_t written = calls.Write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = EIO;  // no progress and no reason given
    if (written <= 0) {
      error = Failure("cannot write", temporary);
    } else {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  if (!error && calls.Fsync(fd) != 0) error = Failure("cannot flush", temporary);
  if (calls.Close(fd) != 0 && !error) error = Failure("cannot close", temporary);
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

std::optional<std::string> ReplaceFileAtomically(const path& file, std::string_view bytes) {
  FileCalls system;
  return ReplaceFileAtomically(file, bytes, system);
}

std::optional<std::string> ReplaceFileAtomically(const path& file, std::string_view bytes, FileCalls& calls) {
  const path folder = file.has_parent_path() ? file.parent_path() : path(".");
  struct stat old_status {};
  std::optional<mode_t> old_mode;
  if (calls.Stat(file.c_str(), &old_status) == 0) {
    old_mode = old_status.st_mode & 07777;
  } else if (errno != ENOENT) {
    return Failure("cannot look at", file);
  }

  path temporary;
  const int fd = CreateTemporary(calls, file, temporary);
  if (fd < 0) return Failure("cannot create a file in", folder);

  std::optional<std::string> error = FillAndClose(calls, fd, temporary, bytes, old_mode);
  if (!error && calls.Rename(temporary.c_str(), file.c_str()) != 0) error = Failure("cannot replace", file);
  if (error) {
    calls.Unlink(temporary.c_str());
    return error;
  }
  SyncFolder(calls, folder);
  return std::nullopt;
}

}  // namespace rt
