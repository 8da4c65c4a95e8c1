#pragma once

namespace rt {

// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C, the end of the session) made
// into something a host's wait can watch: the handler does nothing but write
// a byte to a pipe. A second one while the first is still being handled ends
// the program at once, with status 0. One at a time; the handling goes back
// to the default when it is destroyed.
class EndSignals {
 public:
  EndSignals();
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  // Readable once a signal has come.
  int Fd() const { return read_fd_; }
  // True once, at the first look after the first signal.
  bool Take();

 private:
  int read_fd_ = -1;
  int write_fd_ = -1;
  bool taken_ = false;
};

}  // namespace rt
