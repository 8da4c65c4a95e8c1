#pragma once

namespace rt {

// SDL's video and game controller subsystems for the life of the program.
// Throws FatalError when there is no display to open.
class SdlSession {
 public:
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // Windows can be moved and shaped, and the pointer read in screen pixels.
  bool OnX11() const { return on_x11_; }

 private:
  bool on_x11_ = false;
};

}  // namespace rt
