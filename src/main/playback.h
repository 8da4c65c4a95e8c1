#pragma once

#include <memory>

#include "replay/run_folder.h"
#include "replay/script.h"
#include "replay/trace.h"
#include "runtime/core/host.h"
#include "runtime/virtual/virtual_host.h"

// A recorded game shown in the windows at real speed: its input comes from
// the recording, on the recording's clock, which waits for real time before
// each step. Of the viewer's own input the keys do nothing; the mouse, the
// windows' close and the signals act as usual. The game finds its ranking
// in a scratch folder that starts with the recording's ranking file.
class Playback {
 public:
  // Throws std::system_error when the scratch folder cannot be made.
  Playback(const replay::Script& script, const rt::Host& real, replay::Trace* trace);
  ~Playback();
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;

  rt::Host Parts();
  // The recording ran out before the program ended.
  bool StopReached() const { return recording_.StopReached(); }

 private:
  class Events;
  class Environment;

  rt::VirtualHost recording_;
  replay::RunFolder folder_;
  rt::Host real_;
  std::unique_ptr<Events> events_;
  std::unique_ptr<Environment> environment_;
};
