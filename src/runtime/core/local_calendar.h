#pragma once

#include <string>

#include "runtime/core/calendar.h"

namespace rt {

// Today on the local clock.
Date LocalToday();
// The date in the user's locale's short form; year/month/day where the
// locale names none.
std::string LocalShortDate(Date date);

}  // namespace rt
