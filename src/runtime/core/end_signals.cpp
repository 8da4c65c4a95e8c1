#include "runtime/core/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "runtime/core/fatal_error.h"

namespace rt {
namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler may run on any of the program's threads.
std::atomic<bool> g_received{false};
std::atomic<int> g_write_fd{-1};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

void OnEndSignal(int) {
  if (g_received.exchange(true)) _exit(0);
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(g_write_fd, &byte, 1);
  errno = saved;
}

}  // namespace

EndSignals::EndSignals() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw FatalError("cannot make a pipe for signals");
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  g_received = false;
  g_write_fd = write_fd_;
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kEndSignals) sigaction(signal, &action, nullptr);
}

EndSignals::~EndSignals() {
  for (int signal : kEndSignals) std::signal(signal, SIG_DFL);
  g_write_fd = -1;
  close(read_fd_);
  close(write_fd_);
}

// Looked at on every pump, so it reads the pipe only once a signal came;
// it keeps the pipe empty, or a wait on it would return at once.
bool EndSignals::Take() {
  if (!g_received) return false;
  char byte;
  while (read(read_fd_, &byte, 1) > 0) {
  }
  if (taken_) return false;
  taken_ = true;
  return true;
}

}  // namespace rt
