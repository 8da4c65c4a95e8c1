#include "platform/calendar.h"

#include "platform/runtime.h"

namespace rt {

Date Today() { return CurrentBackend().Today(); }

std::string ShortDateText(Date date) { return CurrentBackend().ShortDateText(date); }

}  // namespace rt
