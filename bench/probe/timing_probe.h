#pragma once

#include <string>

#include "event_log.h"
#include "game_watch.h"
#include "runtime/core/observer.h"

// Logs what the whole-program measurements need, one line per event:
//   tick T NOW_MS                         the runtime's clock turned to NOW_MS
//                                         at T (for one second at the start,
//                                         to line the clocks up)
//   timer T INTERVAL DUE_MS NOW_MS HELD   a tick; HELD 1 when an explosion
//                                         paused play since the previous one
//   key T VK NOW_MS                       a key-down arrived
//   present T FORM NOW_MS                 a window's new picture went out
//   change T WHAT PASS_T                  a key's effect went out in the
//                                         frame presented at T; the main loop
//                                         read the key just before PASS_T
// T are the log's microseconds; *_MS are the runtime's milliseconds.
class TimingProbe final : public rt::Observer {
 public:
  explicit TimingProbe(const std::string& log_path) : log_(log_path) {}

  void AfterDoEvents() override;
  void TimerFired(int interval_ms, std::int64_t due, std::int64_t now) override;
  void KeyArrived(int vk, std::int64_t now) override;
  void FormPresented(const rt::Form& form, std::int64_t now) override;

 private:
  void NoteClockTurns();

  EventLog log_;
  GameWatch watch_;
  double previous_pump_ = 0;  // the end of the previous DoEvents
  double game_presented_ = -1;  // the game window's present in this DoEvents
  bool held_ = false;
  bool clock_noted_ = false;
};
