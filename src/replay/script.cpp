#include "replay/script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "replay/quoted_bytes.h"
#include "runtime/core/controls.h"
#include "runtime/core/key_state.h"
#include "runtime/storage/text_encoding.h"

namespace replay {
namespace {

constexpr std::string_view kBlanks = " \t";
// About 31 years: far beyond any replay, and far from overflowing the clock.
constexpr std::int64_t kLatestTime = 1'000'000'000'000;

template <class Value, std::size_t N>
using Names = std::array<std::pair<std::string_view, Value>, N>;

constexpr Names<int, 5> kKeys{{{"Up", rt::VK_UP},
                               {"Down", rt::VK_DOWN},
                               {"Left", rt::VK_LEFT},
                               {"Right", rt::VK_RIGHT},
                               {"Space", rt::VK_SPACE}}};
constexpr Names<int, 3> kButtons{{{"left", rt::vbLeftButton}, {"right", rt::vbRightButton}, {"middle", rt::vbMiddleButton}}};
constexpr Names<rt::VirtualHost::MouseAction, 3> kMouseActions{{{"down", rt::VirtualHost::MouseAction::Down},
                                                                   {"up", rt::VirtualHost::MouseAction::Up},
                                                                   {"move", rt::VirtualHost::MouseAction::Move}}};
constexpr Names<bool, 2> kKeyMotions{{{"down", true}, {"up", false}}};
constexpr Names<std::string_view, 2> kWindows{{{"MainFrm", "MainFrm"}, {"Dialog", "Dialog"}}};

template <class Value, std::size_t N>
std::string_view WordFor(const Names<Value, N>& names, Value value) {
  for (const auto& [name, named] : names) {
    if (named == value) return name;
  }
  return {};
}

// The words of one line, taken from the left; every complaint names the line.
class Line {
 public:
  Line(int number, std::string_view text) : number_(number), rest_(text) {}

  bool AtEnd() const { return rest_.find_first_not_of(kBlanks) == std::string_view::npos; }

  std::string_view Word(std::string_view what) {
    const std::size_t begin = rest_.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) Fail("missing " + std::string(what));
    const std::size_t end = std::min(rest_.find_first_of(kBlanks, begin), rest_.size());
    const std::string_view word = rest_.substr(begin, end - begin);
    rest_.remove_prefix(end);
    return word;
  }

  // Everything after the next blank, blanks further on included.
  std::string_view Rest() {
    if (!rest_.empty()) rest_.remove_prefix(1);
    const std::string_view rest = rest_;
    rest_ = {};
    return rest;
  }

  template <class Integer>
  Integer Whole(std::string_view what) {
    const std::string_view word = Word(what);
    Integer value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) Fail(Quoted(word) + " is not a " + std::string(what));
    return value;
  }

  float Coordinate(std::string_view what) {
    const std::string_view word = Word(what);
    // Decimal digits only, as from_chars would take them; its float form is
    // missing from the browser build's library.
    const std::string text(word);
    char* end = nullptr;
    const float value = text.find_first_not_of("-.0123456789eE") == std::string::npos ? std::strtof(text.c_str(), &end) : 0;
    if (end != text.c_str() + text.size() || !std::isfinite(value)) {
      Fail(Quoted(word) + " is not a number of twips for " + std::string(what));
    }
    return value;
  }

  template <class Value, std::size_t N>
  Value OneOf(const Names<Value, N>& names, std::string_view what) {
    const std::string_view word = Word(what);
    for (const auto& [name, value] : names) {
      if (name == word) return value;
    }
    Fail("unknown " + std::string(what) + " " + Quoted(word) + " (" + Choices(names) + ")");
  }

  void End() {
    if (!AtEnd()) Fail("unexpected " + Quoted(Word("word")) + " after the command");
  }

  [[noreturn]] void Fail(const std::string& what) const { throw ScriptError(number_, what); }

 private:
  static std::string Quoted(std::string_view word) {
    // Appended in steps: GCC 12 warns falsely about "'" + std::string at -O3.
    std::string quoted = "'";
    quoted += word;
    quoted += '\'';
    return quoted;
  }

  template <class Value, std::size_t N>
  static std::string Choices(const Names<Value, N>& names) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
      text += i == 0 ? "" : i + 1 == N ? " or " : ", ";
      text += names[i].first;
    }
    return text;
  }

  int number_;
  std::string_view rest_;
};

// A quoted text, all of the rest of the line.
std::string ParseQuoted(Line& line, std::string_view what) {
  std::string_view text = line.Rest();
  const std::size_t begin = text.find_first_not_of(kBlanks);
  if (begin == std::string_view::npos) line.Fail("missing " + std::string(what));
  text = text.substr(begin, text.find_last_not_of(kBlanks) + 1 - begin);
  const std::optional<std::string> bytes = UnquotedBytes(text);
  if (!bytes) line.Fail(std::string(what) + " is not a quoted text");
  return *bytes;
}

InputCommand ParseInput(Line& line) {
  std::string_view text = line.Rest();
  text.remove_suffix(text.size() - (text.find_last_not_of(kBlanks) + 1));
  if (text.empty()) line.Fail("missing text after input (or cancel)");
  if (text == "cancel") return {""};
  if (!rt::IsValidUtf8(text)) line.Fail("the input text is not UTF-8");
  return {std::string(text)};
}

Action ParseAction(Line& line) {
  const std::string_view command = line.Word("command after the time");
  Action action;
  // Braced lists evaluate left to right, so the words are taken in order.
  if (command == "key") {
    action = KeyCommand{line.OneOf(kKeyMotions, "key motion"), line.OneOf(kKeys, "key")};
  } else if (command == "press") {
    action = PressCommand{line.OneOf(kKeys, "key")};
  } else if (command == "mouse") {
    action = MouseCommand{line.OneOf(kMouseActions, "mouse action"), line.OneOf(kButtons, "mouse button"),
                          std::string(line.OneOf(kWindows, "window")), line.Coordinate("X"), line.Coordinate("Y")};
  } else if (command == "click") {
    action = ClickCommand{std::string(line.OneOf(kWindows, "window")), line.Coordinate("X"), line.Coordinate("Y")};
  } else if (command == "input") {
    return ParseInput(line);
  } else if (command == "answer") {
    return InputCommand{ParseQuoted(line, "the answer")};
  } else if (command == "close") {
    action = WindowCommand{WindowCommand::Kind::Close, std::string(line.OneOf(kWindows, "window"))};
  } else if (command == "focus") {
    action = WindowCommand{WindowCommand::Kind::Focus, std::string(line.OneOf(kWindows, "window"))};
  } else if (command == "blur") {
    action = BlurCommand{};
  } else if (command == "end") {
    action = EndCommand{};
  } else if (command == "dump") {
    action = DumpCommand{};
  } else if (command == "stop") {
    action = StopCommand{};
  } else {
    line.Fail("unknown command '" + std::string(command) + "'");
  }
  line.End();
  return action;
}

}  // namespace

Script ParseScript(std::string_view text) {
  Script script;
  std::optional<std::int64_t> previous_time;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t newline = text.find('\n');
    std::string_view content = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    content = content.substr(0, content.find('#'));
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);

    Line line(number, content);
    if (line.AtEnd()) continue;
    const std::string_view first = line.Word("command");
    if (first == "seed") {
      script.seed = line.Whole<std::uint64_t>("seed number");
      line.End();
      continue;
    }
    if (first == "ranking") {
      if (script.ranking_file) line.Fail("the ranking file is given twice");
      script.ranking_file = ParseQuoted(line, "the ranking file");
      continue;
    }
    if (first != "at") line.Fail("unknown command '" + std::string(first) + "'");
    const auto time = line.Whole<std::int64_t>("time");
    if (time < 0 || time > kLatestTime) line.Fail("the time is not between 0 and " + std::to_string(kLatestTime));
    if (previous_time && time < *previous_time) {
      line.Fail("time goes backwards: " + std::to_string(time) + " after " + std::to_string(*previous_time));
    }
    previous_time = time;
    script.commands.push_back({time, ParseAction(line)});
  }
  return script;
}

std::string_view KeyWord(int vk) { return WordFor(kKeys, vk); }

std::string_view ButtonWord(int button) { return WordFor(kButtons, button); }

}  // namespace replay
