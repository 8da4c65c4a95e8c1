#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// What the command line asks of the program.
struct Options {
  enum class Info { None, Help, Version } info = Info::None;
  std::optional<std::string> record;  // write the game as a replay script
  std::optional<std::string> trace;   // write what happens as the replay runner prints it
  std::optional<std::string> play;    // show a recorded game instead of playing
};

// The options, or the one line (without "tank-battle: ") that says what is wrong.
std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> arguments);
