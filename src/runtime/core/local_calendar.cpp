#include "runtime/core/local_calendar.h"

#include <clocale>
#include <cstring>
#include <ctime>

namespace rt {

Date LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string LocalShortDate(Date date) {
  static const char* const format = [] {
    const char* locale = std::setlocale(LC_TIME, "");
    // "C", "POSIX" and "C.UTF-8" name no date form of their own.
    const bool plain = !locale || std::strcmp(locale, "C") == 0 || std::strncmp(locale, "C.", 2) == 0 ||
                       std::strcmp(locale, "POSIX") == 0;
    return plain ? "%Y/%m/%d" : "%x";
  }();
  std::tm day{};
  day.tm_year = date.year - 1900;
  day.tm_mon = date.month - 1;
  day.tm_mday = date.day;
  char text[64];
  const std::size_t length = std::strftime(text, sizeof text, format, &day);
  return std::string(text, length);
}

}  // namespace rt
