#pragma once

#include <string>

namespace rt {

struct Date {
  int year = 0, month = 0, day = 0;
  friend bool operator==(const Date&, const Date&) = default;
};

Date Today();
// The user's short date form (year/month/day where the locale names none).
std::string ShortDateText(Date date);

}  // namespace rt
