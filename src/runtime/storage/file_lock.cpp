#include "runtime/storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "runtime/storage/atomic_file.h"

namespace rt {
namespace {

constexpr std::chrono::milliseconds kRetryEvery{10};

std::filesystem::path LockFileOf(const std::filesystem::path& file) {
  const std::filesystem::path target = LinkTarget(file);
  // Appended in steps: GCC 12 warns falsely about "." + std::string at -O3.
  std::string name = ".";
  name += target.filename().string();
  name += ".lock";
  return target.parent_path() / name;
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& file, std::chrono::milliseconds patience) {
  // Read-only is enough for flock, and lets a lock file of another user's serve too.
  fd_ = ::open(LockFileOf(file).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
  if (fd_ < 0) return;
  // A copy that stopped while holding the lock must not stop this one for good.
  const auto give_up = std::chrono::steady_clock::now() + patience;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= give_up) {
      busy_ = errno == EWOULDBLOCK;
      ::close(fd_);
      fd_ = -1;
      return;
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // lets the lock go
}

}  // namespace rt
