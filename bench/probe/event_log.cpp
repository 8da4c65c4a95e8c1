#include "event_log.h"

#include <chrono>
#include <cstdarg>
#include <ctime>
#include <stdexcept>

namespace {

// The clock the host's milliseconds count on, so both can be lined up.
long long HostNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

long long WallMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec * 1'000'000LL + now.tv_nsec / 1000;
}

}  // namespace

EventLog::EventLog(const std::string& path) : file_(std::fopen(path.c_str(), "w")), origin_ns_(HostNanoseconds()) {
  if (!file_) throw std::runtime_error("cannot write " + path);
  std::setvbuf(file_, nullptr, _IOLBF, 0);
  // Wall time of the origin, to compare with the time the program was started.
  Write("start %lld", WallMicroseconds());
}

EventLog::~EventLog() { std::fclose(file_); }

double EventLog::Now() const { return static_cast<double>(HostNanoseconds() - origin_ns_) / 1000.0; }

void EventLog::Write(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vfprintf(file_, format, args);
  va_end(args);
  std::fputc('\n', file_);
}
