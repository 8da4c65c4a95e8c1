#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "replay/script.h"
#include "runtime/core/controls.h"
#include "runtime/core/key_state.h"

namespace {

using replay::ParseScript;
using replay::ScriptError;
using MouseAction = rt::VirtualHost::MouseAction;

struct Malformed {
  const char* script;
  int line;
  const char* message;
  // Named by the script, its line ends shown as " / ".
  friend void PrintTo(const Malformed& m, std::ostream* os) {
    for (const char* c = m.script; *c; ++c) {
      if (*c == '\n') *os << " / ";
      else if (*c != '\r') *os << *c;
    }
  }
};

class MalformedScript : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedScript, NamesTheLineAndWhatIsWrong) {
  const Malformed& c = GetParam();
  try {
    ParseScript(c.script);
    FAIL() << "accepted: " << c.script;
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.line(), c.line);
    EXPECT_STREQ(error.what(), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Replay, MalformedScript,
    ::testing::Values(
        Malformed{"at 10 jump", 1, "unknown command 'jump'"},
        Malformed{"wait 10", 1, "unknown command 'wait'"},
        Malformed{"# a comment\n\nat 100 dump\nat 50 dump", 4, "time goes backwards: 50 after 100"},
        Malformed{"at 1 dump\r\nat 0 dump\r\n", 2, "time goes backwards: 0 after 1"},
        Malformed{"at", 1, "missing time"},
        Malformed{"at dump", 1, "'dump' is not a time"},
        Malformed{"at -5 dump", 1, "the time is not between 0 and 1000000000000"},
        Malformed{"at 10", 1, "missing command after the time"},
        Malformed{"at 10 dump now", 1, "unexpected 'now' after the command"},
        Malformed{"at 10 press Enter", 1, "unknown key 'Enter' (Up, Down, Left, Right or Space)"},
        Malformed{"at 10 press up", 1, "unknown key 'up' (Up, Down, Left, Right or Space)"},
        Malformed{"at 10 key sideways Up", 1, "unknown key motion 'sideways' (down or up)"},
        Malformed{"at 10 key down", 1, "missing key"},
        Malformed{"at 10 mouse click left MainFrm 1 2", 1, "unknown mouse action 'click' (down, up or move)"},
        Malformed{"at 10 mouse down side MainFrm 1 2", 1, "unknown mouse button 'side' (left, right or middle)"},
        Malformed{"at 10 click Main 1 2", 1, "unknown window 'Main' (MainFrm or Dialog)"},
        Malformed{"at 10 click MainFrm 100", 1, "missing Y"},
        Malformed{"at 10 click MainFrm 100 x", 1, "'x' is not a number of twips for Y"},
        Malformed{"at 10 mouse up left Dialog inf 0", 1, "'inf' is not a number of twips for X"},
        Malformed{"at 10 input", 1, "missing text after input (or cancel)"},
        Malformed{"at 10 input   # only a comment", 1, "missing text after input (or cancel)"},
        Malformed{"at 10 input \xff", 1, "the input text is not UTF-8"},
        Malformed{"seed", 1, "missing seed number"},
        Malformed{"seed -1", 1, "'-1' is not a seed number"},
        Malformed{"seed 1 2", 1, "unexpected '2' after the command"},
        // A recording cut short, or with a line damaged.
        Malformed{"at 5 key down Up\nat 9", 2, "missing command after the time"},
        Malformed{"at 5 answer \"Ann", 1, "the answer is not a quoted text"},
        Malformed{"at 5 answer Ann", 1, "the answer is not a quoted text"},
        Malformed{"at 5 answer \"\\q\"", 1, "the answer is not a quoted text"},
        Malformed{"at 5 answer ", 1, "missing the answer"},
        Malformed{"at 5 close Ranking", 1, "unknown window 'Ranking' (MainFrm or Dialog)"},
        Malformed{"at 5 blur now", 1, "unexpected 'now' after the command"},
        Malformed{"ranking [Name]", 1, "the ranking file is not a quoted text"},
        Malformed{"ranking \"\"\nranking \"\"", 2, "the ranking file is given twice"}));

TEST(ReplayScript, ReadsEveryCommand) {
  const replay::Script script = ParseScript(
      "seed 7\n"
      "at 0 press Space # GameStart\r\n"
      "\n"
      "at 5 key up Left\n"
      "at 5 mouse move right Dialog -15.5 30\n"
      "at 6 click MainFrm 1 2\n"
      "at 7 input  Bob \"the\" \\ # the rest of the line, blanks inside kept\n"
      "at 8 input cancel\n"
      "at 9 dump\n"
      "at 9 stop\n");
  EXPECT_EQ(script.seed, 7u);
  ASSERT_EQ(script.commands.size(), 8u);
  const auto& c = script.commands;

  EXPECT_EQ(c[0].time, 0);
  EXPECT_EQ(std::get<replay::PressCommand>(c[0].action).vk, rt::VK_SPACE);

  const auto& key = std::get<replay::KeyCommand>(c[1].action);
  EXPECT_FALSE(key.down);
  EXPECT_EQ(key.vk, rt::VK_LEFT);

  const auto& mouse = std::get<replay::MouseCommand>(c[2].action);
  EXPECT_EQ(mouse.action, MouseAction::Move);
  EXPECT_EQ(mouse.button, rt::vbRightButton);
  EXPECT_EQ(mouse.window, "Dialog");
  EXPECT_EQ(mouse.x, -15.5f);
  EXPECT_EQ(mouse.y, 30.0f);

  const auto& click = std::get<replay::ClickCommand>(c[3].action);
  EXPECT_EQ(click.window, "MainFrm");
  EXPECT_EQ(click.x, 1.0f);
  EXPECT_EQ(click.y, 2.0f);

  EXPECT_EQ(std::get<replay::InputCommand>(c[4].action).text, " Bob \"the\" \\");
  EXPECT_EQ(std::get<replay::InputCommand>(c[5].action).text, "");
  EXPECT_TRUE(std::holds_alternative<replay::DumpCommand>(c[6].action));
  EXPECT_EQ(c[7].time, 9);
  EXPECT_TRUE(std::holds_alternative<replay::StopCommand>(c[7].action));
}

// What a recording adds: the ranking file, exact answers, the windows' own events.
TEST(ReplayScript, ReadsARecordingsCommands) {
  const replay::Script script = ParseScript(
      "ranking \"[Name]\\r\\nName1=Ann \\x23 1\\r\\n\"\n"
      "at 3 answer \"  Bob \\\"\\x23\\\" \"  # a comment after it\n"
      "at 4 answer \"\"\n"
      "at 5 close Dialog\n"
      "at 6 focus MainFrm\n"
      "at 7 blur\n"
      "at 8 end\n");
  EXPECT_EQ(script.ranking_file, "[Name]\r\nName1=Ann # 1\r\n");
  ASSERT_EQ(script.commands.size(), 6u);
  const auto& c = script.commands;
  EXPECT_EQ(std::get<replay::InputCommand>(c[0].action).text, "  Bob \"#\" ");
  EXPECT_EQ(std::get<replay::InputCommand>(c[1].action).text, "");
  const auto& close = std::get<replay::WindowCommand>(c[2].action);
  EXPECT_EQ(close.kind, replay::WindowCommand::Kind::Close);
  EXPECT_EQ(close.window, "Dialog");
  const auto& focus = std::get<replay::WindowCommand>(c[3].action);
  EXPECT_EQ(focus.kind, replay::WindowCommand::Kind::Focus);
  EXPECT_EQ(focus.window, "MainFrm");
  EXPECT_TRUE(std::holds_alternative<replay::BlurCommand>(c[4].action));
  EXPECT_TRUE(std::holds_alternative<replay::EndCommand>(c[5].action));
  EXPECT_FALSE(ParseScript("at 5 dump").ranking_file);
}

TEST(ReplayScript, SeedsWithOneByDefault) { EXPECT_EQ(ParseScript("at 5 dump").seed, 1u); }

// The runner refuses a bad script before the game starts: nothing on stdout.
TEST(ReplayRunner, ExitsWithTwoOnAMalformedScript) {
  const auto path = std::filesystem::temp_directory_path() / ("replay-bad-" + std::to_string(::getpid()) + ".script");
  std::ofstream(path) << "at 10 dump\nat 20 fly\n";
  const std::string command = std::string("'") + TANK_REPLAY_RUNNER + "' '" + path.string() + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = ::pclose(pipe);
  std::filesystem::remove(path);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(output, path.string() + ":2: unknown command 'fly'\n");
}

}  // namespace
