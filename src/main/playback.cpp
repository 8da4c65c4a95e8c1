#include "main/playback.h"

#include <algorithm>

#include "replay/schedule.h"
#include "runtime/core/input_queue.h"
#include "runtime/png/png_file.h"

namespace {

// What of the viewer's input reaches a played-back game: not the keys, nor
// a lost focus, which lets go of keys the recording holds down.
class ViewerInput final : public rt::EventSink {
 public:
  explicit ViewerInput(rt::EventSink& sink) : sink_(sink) {}

  void KeyDown(int) override {}
  void KeyUp(int) override {}
  void FocusLost() override {}
  void MouseDown(rt::Form& form, int button, float x, float y) override { sink_.MouseDown(form, button, x, y); }
  void MouseMove(rt::Form& form, float x, float y) override { sink_.MouseMove(form, x, y); }
  void MouseUp(rt::Form& form, int button, float x, float y) override { sink_.MouseUp(form, button, x, y); }
  void CloseRequested(rt::Form& form) override { sink_.CloseRequested(form); }
  void FocusGained(rt::Form& form) override { sink_.FocusGained(form); }
  void EndRequested() override { sink_.EndRequested(); }

 private:
  rt::EventSink& sink_;
};

}  // namespace

class Playback::Events final : public rt::EventSource {
 public:
  Events(rt::VirtualHost& recording, rt::EventSource& real)
      : recording_(recording), real_(real), offset_(real.Now()) {
    recording_.SetPace([this](std::int64_t to) { return Pace(to); });
  }

  std::int64_t Now() override { return recording_.Now(); }
  void Poll(rt::EventSink& sink) override {
    recording_.Poll(sink);
    viewer_.Deliver(sink);
  }
  void WaitUntil(std::int64_t deadline) override {
    if (viewer_.Empty()) recording_.WaitUntil(deadline);
  }

 private:
  // Waits until real time reaches `to` on the recording's clock, or until
  // the viewer does something that counts; says how far the clock may go.
  std::int64_t Pace(std::int64_t to) {
    for (;;) {
      ViewerInput input(viewer_);
      real_.Poll(input);
      const std::int64_t real_now = real_.Now() - offset_;
      if (!viewer_.Empty()) return std::min(to, std::max(real_now, recording_.Now()));
      if (real_now >= to) return to;
      real_.WaitUntil(to + offset_);
    }
  }

  rt::VirtualHost& recording_;
  rt::EventSource& real_;
  std::int64_t offset_;  // real time at the recording's 0
  rt::InputQueue viewer_;
};

// The recording's seed and the scratch folder; the rest is the machine's.
class Playback::Environment final : public rt::Environment {
 public:
  Environment(rt::Environment& real, std::uint64_t seed, std::filesystem::path folder)
      : real_(real), seed_(seed), folder_(std::move(folder)) {}

  std::uint64_t ClockSeed() override { return seed_; }
  rt::Date Today() override { return real_.Today(); }
  std::string ShortDateText(rt::Date date) override { return real_.ShortDateText(date); }
  std::filesystem::path ProgramFolder() override { return folder_; }
  std::filesystem::path UserDataFolder() override { return folder_; }
  std::shared_ptr<const rt::PictureData> ReadPicture(const std::filesystem::path& file) override {
    return real_.ReadPicture(file);
  }

 private:
  rt::Environment& real_;
  std::uint64_t seed_;
  std::filesystem::path folder_;
};

Playback::Playback(const replay::Script& script, const rt::Host& real, replay::Trace* trace)
    : recording_(rt::ReadPngSize),
      folder_(std::nullopt, script),
      real_(real),
      events_(std::make_unique<Events>(recording_, real.events)),
      environment_(std::make_unique<Environment>(real.environment, script.seed, folder_.Path())) {
  replay::Schedule(script, recording_, trace);
}

Playback::~Playback() = default;

rt::Host Playback::Parts() { return {*events_, real_.windows, recording_, *environment_}; }
