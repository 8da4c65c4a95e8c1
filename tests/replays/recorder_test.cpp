#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "main/program_reset.h"
#include "main/startup.h"
#include "replay/quoted_bytes.h"
#include "replay/recorder.h"
#include "replay/run_folder.h"
#include "replay/schedule.h"
#include "replay/script_file.h"
#include "replay/trace.h"
#include "runtime/core/runtime.h"
#include "runtime/png/png_file.h"
#include "runtime/virtual/virtual_host.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The trace without its dumps, which are no input and so not recorded.
std::string WithoutDumps(const std::string& trace) {
  std::istringstream lines(trace);
  std::string kept, line;
  while (std::getline(lines, line)) {
    if (line.find(" dump ") == std::string::npos) kept += line + '\n';
  }
  return kept;
}

struct Played {
  std::string trace, ranking;
};

// Plays the script on the virtual host in `folder`, recorded to `recording` when asked.
Played Play(const replay::Script& script, const fs::path& folder, std::optional<fs::path> recording) {
  rt::VirtualHost host{rt::ReadPngSize};
  host.SetSeed(script.seed);
  host.SetProgramFolder(folder);
  std::ostringstream out;
  replay::Trace trace(out, [&host] { return host.StopReached(); });
  replay::Schedule(script, host, &trace);
  std::optional<replay::Recorder> recorder;
  if (recording) recorder.emplace(*recording);
  ResetProgram();
  rt::RunProgram(recorder ? recorder->Over(host.Parts()) : host.Parts(), API定義::Main, &trace);
  if (recorder) recorder->Ended(host.Now());
  ResetProgram();
  return {WithoutDumps(out.str()), FileText(folder / "save.ini")};
}

// Each stored replay, recorded as it plays, gives a recording that plays the
// same game again: the mouse at the same twips, the same answers, from the
// same ranking file.
TEST(Recorder, EveryStoredReplayRecordsAGameThatReplaysTheSame) {
  int played = 0;
  for (const auto& entry : fs::directory_iterator(TANK_REPLAYS)) {
    if (entry.path().extension() != ".script") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::optional<replay::Script> script = replay::LoadScript(entry.path(), std::cerr);
    ASSERT_TRUE(script);
    const replay::RunFolder first(std::nullopt, *script);
    auto fixture = entry.path();
    fixture.replace_extension(".ini");
    if (fs::exists(fixture)) fs::copy_file(fixture, first.Path() / "save.ini", fs::copy_options::overwrite_existing);
    const fs::path recording = first.Path() / "recording.script";
    const Played original = Play(*script, first.Path(), recording);

    const std::optional<replay::Script> recorded = replay::LoadScript(recording, std::cerr);
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->seed, script->seed);
    const replay::RunFolder second(std::nullopt, *recorded);
    const Played again = Play(*recorded, second.Path(), std::nullopt);
    EXPECT_EQ(again.trace, original.trace);
    EXPECT_EQ(again.ranking, original.ranking);
    ++played;
  }
  EXPECT_GE(played, 8);
}

TEST(QuotedBytes, GivesBackEveryByteOnOneLineWithoutAComment) {
  const std::string cases[] = {
      "",
      "Ann",
      " blanks around ",
      "タロウ \"Tank\" O'Neil \\",
      "# not a comment",
      "[Name]\r\nName1=Ann\r\n",
      std::string("\x83\x5e\x83\x8d\x83\x45", 6),  // CP932
      std::string("nul\0tab\tdel\x7f", 12),
  };
  for (const std::string& bytes : cases) {
    const std::string quoted = replay::QuotedBytes(bytes);
    EXPECT_EQ(quoted.find_first_of("\r\n#"), std::string::npos) << quoted;
    EXPECT_EQ(replay::UnquotedBytes(quoted), bytes) << quoted;
  }
  EXPECT_EQ(replay::QuotedBytes("ゆうき"), "\"ゆうき\"") << "UTF-8 stays readable";
  for (const char* wrong : {"Ann", "\"Ann", "\"a\"b\"", "\"\\q\"", "\"\\x4\"", "\"\\xzz\"", "\"\\\""}) {
    EXPECT_FALSE(replay::UnquotedBytes(wrong)) << wrong;
  }
}

}  // namespace
