#include "replay/recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <system_error>

#include "ranking/ranking_file.h"
#include "replay/quoted_bytes.h"
#include "replay/script.h"
#include "runtime/core/form.h"
#include "runtime/storage/profile.h"

namespace replay {
namespace {

// Twips as the script reads them back to the same float.
std::string Twips(float value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

std::string MouseWords(std::string_view action, int button, const rt::Form& form, float x, float y) {
  return "mouse " + std::string(action) + " " + std::string(ButtonWord(button)) + " " + form.Name() + " " + Twips(x) +
         " " + Twips(y);
}

}  // namespace

// Writes each input on its way to the program, before the program acts on
// it: acting may end the program or pump again.
class Recorder::Tap final : public rt::EventSink {
 public:
  Tap(Recorder& recorder, std::int64_t time, rt::EventSink& sink) : recorder_(recorder), time_(time), sink_(sink) {}

  void KeyDown(int vk) override {
    Key("down", vk);
    sink_.KeyDown(vk);
  }
  void KeyUp(int vk) override {
    Key("up", vk);
    sink_.KeyUp(vk);
  }
  void FocusLost() override {
    Write("blur");
    sink_.FocusLost();
  }
  void MouseDown(rt::Form& form, int button, float x, float y) override {
    Write(MouseWords("down", button, form, x, y));
    sink_.MouseDown(form, button, x, y);
  }
  void MouseMove(rt::Form& form, float x, float y) override {
    Write(MouseWords("move", rt::vbLeftButton, form, x, y));
    sink_.MouseMove(form, x, y);
  }
  void MouseUp(rt::Form& form, int button, float x, float y) override {
    Write(MouseWords("up", button, form, x, y));
    sink_.MouseUp(form, button, x, y);
  }
  void CloseRequested(rt::Form& form) override {
    Write("close " + form.Name());
    sink_.CloseRequested(form);
  }
  void FocusGained(rt::Form& form) override {
    Write("focus " + form.Name());
    sink_.FocusGained(form);
  }
  void EndRequested() override {
    Write("end");
    sink_.EndRequested();
  }

 private:
  void Key(std::string_view motion, int vk) {
    if (const std::string_view name = KeyWord(vk); !name.empty()) {
      Write("key " + std::string(motion) + " " + std::string(name));
    }
  }
  void Write(const std::string& words) { recorder_.WriteAt(time_, words); }

  Recorder& recorder_;
  std::int64_t time_;
  rt::EventSink& sink_;
};

class Recorder::Events final : public rt::EventSource {
 public:
  Events(Recorder& recorder, rt::EventSource& inner) : recorder_(recorder), inner_(inner) {}

  std::int64_t Now() override { return inner_.Now(); }
  void Poll(rt::EventSink& sink) override {
    Tap tap(recorder_, inner_.Now(), sink);
    inner_.Poll(tap);
  }
  void WaitUntil(std::int64_t deadline) override { inner_.WaitUntil(deadline); }

 private:
  Recorder& recorder_;
  rt::EventSource& inner_;
};

class Recorder::Dialogs final : public rt::DialogHost {
 public:
  Dialogs(Recorder& recorder, rt::DialogHost& inner, rt::EventSource& clock)
      : recorder_(recorder), inner_(inner), clock_(clock) {}

  void OpenInputBox(const rt::InputBoxRequest& request) override { inner_.OpenInputBox(request); }
  std::optional<std::string> TakeInputBoxAnswer() override {
    std::optional<std::string> answer = inner_.TakeInputBoxAnswer();
    if (answer) recorder_.WriteAt(clock_.Now(), "answer " + QuotedBytes(*answer));
    return answer;
  }

 private:
  Recorder& recorder_;
  rt::DialogHost& inner_;
  rt::EventSource& clock_;
};

class Recorder::Environment final : public rt::Environment {
 public:
  Environment(Recorder& recorder, rt::Environment& inner) : recorder_(recorder), inner_(inner) {}

  std::uint64_t ClockSeed() override {
    const std::uint64_t seed = inner_.ClockSeed();
    recorder_.Write("seed " + std::to_string(seed));
    return seed;
  }
  rt::Date Today() override { return inner_.Today(); }
  std::string ShortDateText(rt::Date date) override { return inner_.ShortDateText(date); }
  std::filesystem::path ProgramFolder() override { return inner_.ProgramFolder(); }
  std::filesystem::path UserDataFolder() override { return inner_.UserDataFolder(); }
  std::shared_ptr<const rt::PictureData> ReadPicture(const std::filesystem::path& file) override {
    return inner_.ReadPicture(file);
  }

 private:
  Recorder& recorder_;
  rt::Environment& inner_;
};

Recorder::Recorder(const std::filesystem::path& file)
    : path_(file), fd_(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {
  if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "cannot make the recording " + file.string());
}

Recorder::~Recorder() { ::close(fd_); }

rt::Host Recorder::Over(const rt::Host& host) {
  events_ = std::make_unique<Events>(*this, host.events);
  dialogs_ = std::make_unique<Dialogs>(*this, host.dialogs, host.events);
  environment_ = std::make_unique<Environment>(*this, host.environment);
  const auto ranking = 設定ファイル::RankingFilePath(host.environment.ProgramFolder(), host.environment.UserDataFolder());
  // What the game will read there; nothing when it will find no file it can read.
  if (const auto bytes = rt::ReadFileBytes(ranking)) Write("ranking " + QuotedBytes(*bytes));
  return {*events_, host.windows, *dialogs_, *environment_};
}

void Recorder::Ended(std::int64_t time) { WriteAt(time, "stop"); }

void Recorder::WriteAt(std::int64_t time, const std::string& words) {
  Write("at " + std::to_string(time) + " " + words);
}

void Recorder::Write(std::string line) {
  if (failed_) return;
  line += '\n';
  // Straight to the file, unbuffered: a crash loses nothing written.
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd_, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      std::cerr << "tank-battle: the recording ends here, " << path_.string() << " cannot be written: "
                << std::strerror(written < 0 ? errno : ENOSPC) << '\n';
      failed_ = true;
      return;
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace replay
