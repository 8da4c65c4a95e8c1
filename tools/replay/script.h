#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/virtual_backend.h"

namespace replay {

struct KeyCommand {
  bool down;
  int vk;
};
struct PressCommand {
  int vk;
};
struct MouseCommand {
  rt::VirtualBackend::MouseAction action;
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
struct DumpCommand {};
struct StopCommand {};

using Action = std::variant<KeyCommand, PressCommand, MouseCommand, ClickCommand, InputCommand, DumpCommand, StopCommand>;

struct Command {
  std::int64_t time;  // virtual milliseconds from the start
  Action action;
};

struct Script {
  std::uint64_t seed = 1;
  std::vector<Command> commands;  // in the order of the file, times never decreasing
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

}  // namespace replay
