#pragma once

#include "runtime/core/host.h"

// The baseline the measurements compare with: the same program, but every
// wait returns at once, so the pump polls in a busy loop.
class BusyEvents final : public rt::EventSource {
 public:
  explicit BusyEvents(rt::EventSource& events) : events_(events) {}

  std::int64_t Now() override { return events_.Now(); }
  void Poll(rt::EventSink& sink) override { events_.Poll(sink); }
  void WaitUntil(std::int64_t) override {}

 private:
  rt::EventSource& events_;
};
