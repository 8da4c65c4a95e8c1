#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/virtual/virtual_host.h"

// A replay script: one command a line, `#` to the end of a line is a
// comment, blank lines are skipped, times are virtual milliseconds.
//   seed N
//   at T key down|up Up|Down|Left|Right|Space
//   at T press KEY                      down at T, up 80 ms later
//   at T mouse down|up|move left|right|middle MainFrm|Dialog X Y   (twips)
//   at T click WINDOW X Y
//   at T input TEXT                     the rest of the line, blanks inside kept
//   at T input cancel
//   at T answer "TEXT"                  the box's answer exactly (QuotedBytes)
//   at T close MainFrm|Dialog           the window manager closes the window
//   at T focus MainFrm|Dialog           the window manager gives it the focus
//   at T blur                           the program's windows lose the focus
//   at T end                            a kill, Ctrl+C or the session's end
//   at T dump
//   at T stop
//   ranking "BYTES"                     the ranking file the game finds (QuotedBytes)
// A recorded game is such a script (replay/recorder.h).
namespace replay {

struct KeyCommand {
  bool down;
  int vk;
};
struct PressCommand {
  int vk;
};
struct MouseCommand {
  rt::VirtualHost::MouseAction action;
  int button;  // rt::MouseButton
  std::string window;
  float x, y;  // twips of the window's client area
};
struct ClickCommand {
  std::string window;
  float x, y;
};
struct InputCommand {
  std::string text;  // "" for cancel
};
struct WindowCommand {
  enum class Kind { Close, Focus } kind;
  std::string window;
};
struct BlurCommand {};
struct EndCommand {};
struct DumpCommand {};
struct StopCommand {};

using Action = std::variant<KeyCommand, PressCommand, MouseCommand, ClickCommand, InputCommand, WindowCommand,
                            BlurCommand, EndCommand, DumpCommand, StopCommand>;

struct Command {
  std::int64_t time;  // virtual milliseconds from the start
  Action action;
};

struct Script {
  std::uint64_t seed = 1;
  std::vector<Command> commands;  // in the order of the file, times never decreasing
  std::optional<std::string> ranking_file;  // its bytes; none: the game finds no file
};

// What is wrong with a script, and on which line (counted from 1).
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Throws ScriptError at the first line that is not a valid command.
Script ParseScript(std::string_view text);

// The words a script names a key and a mouse button by; "" for none it has.
std::string_view KeyWord(int vk);
std::string_view ButtonWord(int button);

}  // namespace replay
