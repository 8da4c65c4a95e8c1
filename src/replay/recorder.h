#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/core/host.h"

namespace replay {

// Records a game as a replay script while it is played: the ranking file
// it starts from, the random seed, and every input the program takes in,
// at the time on its clock it takes it. Each line is written as it comes,
// so a recording cut short by a crash still plays up to its last line.
class Recorder {
 public:
  // Throws std::system_error when the file cannot be made.
  explicit Recorder(const std::filesystem::path& file);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // The host's parts with the recording in between; writes the ranking
  // file that this host's game will find.
  rt::Host Over(const rt::Host& host);
  // The program ended at `time`: the replay stops there too.
  void Ended(std::int64_t time);

 private:
  class Events;
  class Dialogs;
  class Environment;
  class Tap;

  void WriteAt(std::int64_t time, const std::string& words);
  void Write(std::string line);

  std::filesystem::path path_;
  int fd_;
  bool failed_ = false;
  std::unique_ptr<Events> events_;
  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<Environment> environment_;
};

}  // namespace replay
