#include "timing_probe.h"

#include "battle/main_frm.h"

// Spins, once, logging the instants the host's real clock turns over. It
// counts whole milliseconds on the log's own clock, so a few turns place
// every later millisecond in the log's time.
void TimingProbe::NoteClockTurns() {
  constexpr int kTurns = 10;
  std::int64_t last = real_.Now();
  for (int turns = 0; turns < kTurns;) {
    const std::int64_t now = real_.Now();
    if (now == last) continue;
    log_.Write("tick %.1f %lld", log_.Now(), static_cast<long long>(now));
    last = now;
    ++turns;
  }
  clock_noted_ = true;
}

void TimingProbe::AfterDoEvents() {
  // After the first frame, so that start-up is timed without the spin.
  if (!clock_noted_ && game_presented_ >= 0) NoteClockTurns();
  const double now = log_.Now();
  held_ = held_ || GameWatch::Exploding();
  // A key's effect is made between two pumps: the main loop reads the key,
  // acts, and the next pump presents it.
  if (const auto change = watch_.Look(); change && game_presented_ >= 0) {
    log_.Write("change %.1f %s %.1f", game_presented_, ChangeName(*change), previous_pump_);
  }
  game_presented_ = -1;
  previous_pump_ = now;
  real_origin_ = clock_.RealTimeOf(0);
}

void TimingProbe::TimerFired(int interval_ms, std::int64_t due, std::int64_t now) {
  const double t = log_.Now();
  const bool shell_tick = interval_ms == MainFrm::Instance().Timer1.Interval;
  log_.Write("timer %.1f %d %lld %lld %d %lld", t, interval_ms, static_cast<long long>(due),
             static_cast<long long>(now), shell_tick && held_ ? 1 : 0, static_cast<long long>(real_origin_ + due));
  if (shell_tick) held_ = false;
}

void TimingProbe::KeyArrived(int vk, std::int64_t now) {
  log_.Write("key %.1f %d %lld", log_.Now(), vk, static_cast<long long>(now));
}

void TimingProbe::FormPresented(const rt::Form& form, std::int64_t now) {
  const double t = log_.Now();
  if (&form == &MainFrm::Instance()) game_presented_ = t;
  log_.Write("present %.1f %s %lld", t, form.Name().c_str(), static_cast<long long>(now));
}
