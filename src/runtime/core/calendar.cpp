#include "runtime/core/calendar.h"

#include "runtime/core/runtime.h"

namespace rt {

Date Today() { return CurrentHost().environment.Today(); }

std::string ShortDateText(Date date) { return CurrentHost().environment.ShortDateText(date); }

}  // namespace rt
