#pragma once

#include <cstdio>
#include <string>

// One line per event, written at once so that a killed program loses none.
// Times are microseconds since the log was opened.
class EventLog {
 public:
  explicit EventLog(const std::string& path);
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;
  ~EventLog();

  double Now() const;
  // printf-style; the line's end is added.
  [[gnu::format(printf, 2, 3)]] void Write(const char* format, ...);

 private:
  std::FILE* file_;
  long long origin_ns_;
};
