#pragma once

#include <cstdint>

#include "event_log.h"
#include "game_watch.h"
#include "runtime/core/host.h"
#include "runtime/core/logical_clock.h"
#include "runtime/core/observer.h"

// Logs what the whole-program measurements need, one line per event:
//   tick T REAL_MS                         the host's real clock turned to
//                                          REAL_MS at T (a few turns after
//                                          the first frame, to line the
//                                          clocks up)
//   timer T INTERVAL DUE_MS NOW_MS HELD REAL_DUE_MS
//                                          a tick; HELD 1 when an explosion
//                                          paused play since the previous
//                                          one; REAL_DUE_MS is DUE_MS on the
//                                          host's real clock, where the wait
//                                          that reached it was to end
//   key T VK NOW_MS                        a key-down reached the runtime
//   present T FORM NOW_MS                  a window's new picture went out
//   change T WHAT PASS_T                   a key's effect went out in the
//                                          frame presented at T; the main
//                                          loop read the key just before PASS_T
// T are the log's microseconds, on the clock the host's milliseconds count
// on; *_MS without REAL are the program's logical milliseconds, which stand
// still between waits, so lateness is read from T and REAL_DUE_MS.
class TimingProbe final : public rt::Observer {
 public:
  TimingProbe(EventLog& log, rt::EventSource& real, const rt::LogicalClock& clock)
      : log_(log), real_(real), clock_(clock), real_origin_(clock.RealTimeOf(0)) {}

  void AfterDoEvents() override;
  void TimerFired(int interval_ms, std::int64_t due, std::int64_t now) override;
  void KeyArrived(int vk, std::int64_t now) override;
  void FormPresented(const rt::Form& form, std::int64_t now) override;

 private:
  void NoteClockTurns();

  EventLog& log_;
  rt::EventSource& real_;
  const rt::LogicalClock& clock_;
  // Logical 0 on the real clock as the wait to come counts it: a lag that
  // wait gives up still makes its tick late.
  std::int64_t real_origin_;
  GameWatch watch_;
  double previous_pump_ = 0;  // the end of the previous DoEvents
  double game_presented_ = -1;  // the game window's present in this DoEvents
  bool held_ = false;
  bool clock_noted_ = false;
};
