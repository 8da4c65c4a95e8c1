#include <gtest/gtest.h>
#include <stdlib.h>

#include "runtime/core/local_calendar.h"

namespace {

// The C locale names no date form of its own. (The form is chosen at the
// first call, so this holds for a test process that asks nothing before.)
TEST(LocalCalendar, ShortDateIsYearMonthDayWhereTheLocaleNamesNone) {
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(rt::LocalShortDate({2024, 3, 9}), "2024/03/09");
  EXPECT_EQ(rt::LocalShortDate({1999, 12, 31}), "1999/12/31");
}

}  // namespace
