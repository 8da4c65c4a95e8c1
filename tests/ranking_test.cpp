#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "ranking/ranking_file.h"
#include "runtime/storage/profile.h"

namespace {

using namespace 設定ファイル;
namespace fs = std::filesystem;

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string Fixture(const std::string& name) { return ReadBytes(std::filesystem::path(TANK_FIXTURES) / "ranking" / name); }

std::vector<std::string> Scores(std::initializer_list<int> scores) {
  std::vector<std::string> texts;
  for (int score : scores) texts.push_back(std::to_string(score));
  return texts;
}

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Counts the name prompts and keeps what the ranking looked like.
struct PromptWatch final : rt::Observer {
  int prompts = 0;
  void InputBoxOpened(const std::string& prompt, const std::string& title) override {
    EXPECT_EQ(prompt, "What's your Name?");
    EXPECT_EQ(title, "Rank In!");
    ++prompts;
  }
};

class RankingTest : public GameTest {
 protected:
  // A game that ended with `score` at stage 3, then the ranking saved.
  int EndGame(std::int16_t score, const std::string& answer = "Bob") {
    host.InputAt(0, answer);
    PromptWatch watch;
    rt::RunProgram(host, [&] {
      Score = score;
      Stage = 3;
      RankingLoad(RankIn::AfterGame);
      RankingSave();
    }, &watch);
    return watch.prompts;
  }

  // Dates show in the user's form, which needs the running program.
  std::string Cell(RankField field, int rank) {
    std::string text;
    rt::RunProgram(host, [&] { text = DisplayText(RankTable(field, rank)); });
    return text;
  }

  std::vector<std::string> Column(RankField field) {
    std::vector<std::string> cells;
    for (int r = 0; r < kRanks; ++r) cells.push_back(Cell(field, r));
    return cells;
  }

  std::filesystem::path SaveIni() const { return Folder() / "save.ini"; }

  // What EndGame said on stderr.
  std::string EndGameSaying(std::int16_t score, const std::string& answer = "Bob") {
    testing::internal::CaptureStderr();
    EndGame(score, answer);
    return testing::internal::GetCapturedStderr();
  }

  // A later run of the program reads the file afresh.
  void LoadAsANewRun() {
    RankTable = {};
    RankingFile = {};
    rt::RunProgram(host, [] { RankingLoad(RankIn::Skip); });
  }
};

TEST_F(RankingTest, FirstSaveWritesTheDefaultRankingInItsOrder) {
  EXPECT_EQ(EndGame(500), 0) << "500 equals the tenth score";
  EXPECT_EQ(ReadBytes(SaveIni()), Fixture("first_save.ini"));
}

struct RankInCase {
  const char* what;
  std::int16_t score;
  int place;
  std::vector<std::string> scores_after;
  friend void PrintTo(const RankInCase& c, std::ostream* os) { *os << c.what; }
};

class RankInTest : public RankingTest, public ::testing::WithParamInterface<RankInCase> {};

TEST_P(RankInTest, EntersTheResultAtItsPlace) {
  const RankInCase& c = GetParam();
  EXPECT_EQ(EndGame(c.score), 1);
  EXPECT_EQ(Column(kScore), c.scores_after);
  EXPECT_EQ(Cell(kName, c.place), "Bob");
  EXPECT_EQ(Cell(kStage, c.place), "3");
  EXPECT_EQ(Cell(kDate, c.place), "2000/01/01");
}

INSTANTIATE_TEST_SUITE_P(
    Scores, RankInTest,
    ::testing::Values(
        RankInCase{"one above the tenth", 501, 9,
                   {"5000", "4500", "4000", "3500", "3000", "2500", "2000", "1500", "1000", "501"}},
        RankInCase{"above the first", 6000, 0,
                   {"6000", "5000", "4500", "4000", "3500", "3000", "2500", "2000", "1500", "1000"}},
        RankInCase{"equal to the third goes below it", 4000, 3,
                   {"5000", "4500", "4000", "4000", "3500", "3000", "2500", "2000", "1500", "1000"}}));

TEST_F(RankingTest, CancelStoresAnEmptyNameThatIsSavedEmpty) {
  EXPECT_EQ(EndGame(6000, ""), 1);
  EXPECT_EQ(Cell(kName, 0), "");
  EXPECT_NE(ReadBytes(SaveIni()).find("\r\nName1=\r\n"), std::string::npos);
}

TEST_F(RankingTest, MissingKeysAreBlankAndCountAsZero) {
  WriteBytes(SaveIni(), "[Name]\r\nName1=Ann\r\n[Score]\r\nScore1=900\r\n");
  EXPECT_EQ(EndGame(1), 1) << "an empty tenth score counts as 0";
  EXPECT_EQ(Column(kScore), (std::vector<std::string>{"900", "1", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Cell(kName, 0), "Ann");
}

TEST_F(RankingTest, ALongValueLoadsItsFirst1023Bytes) {
  WriteBytes(SaveIni(), "[Name]\r\nName1=" + std::string(2000, 'x') + "\r\n");
  rt::RunProgram(host, [] { RankingLoad(RankIn::Skip); });
  EXPECT_EQ(Cell(kName, 0), std::string(1023, 'x'));
}

TEST_F(RankingTest, ATenthScoreThatIsNoNumberLetsAnyResultIn) {
  WriteBytes(SaveIni(), "[Score]\r\nScore10=lots\r\n");
  EXPECT_EQ(EndGame(-500), 1);
}

TEST_F(RankingTest, TheTitleMenuLoadOnlyReads) {
  WriteBytes(SaveIni(), "[Score]\r\nScore10=lots\r\n");
  PromptWatch watch;
  rt::RunProgram(host, [] { RankingLoad(RankIn::Skip); }, &watch);
  EXPECT_EQ(watch.prompts, 0);
}

TEST_F(RankingTest, ASaveChangesOnlyTheFortyValues) {
  WriteBytes(SaveIni(), Fixture("with_comments.ini"));
  EndGame(6000);
  EXPECT_EQ(ReadBytes(SaveIni()), Fixture("with_comments_saved.ini"));
}

TEST_F(RankingTest, NamesWrittenOnWindowsShowAsJapanese) {
  WriteBytes(SaveIni(), "[Name]\r\nName1=\x8E\x52\x93\x63\r\n");  // 山田 in CP932
  rt::RunProgram(host, [] { RankingLoad(RankIn::Skip); });
  EXPECT_EQ(Cell(kName, 0), "山田");
}

TEST_F(RankingTest, ANameIsOneLineThatFitsTheFile) {
  EndGame(6000, "Bo\r\nb\t" + std::string(2000, 'y'));
  const std::string name = Cell(kName, 0);
  EXPECT_EQ(name.substr(0, 3), "Bob");
  EXPECT_EQ(name.size(), 1023u);
  rt::RunProgram(host, [] { RankingLoad(RankIn::Skip); });
  EXPECT_EQ(Cell(kName, 0), name) << "reads back as it was entered";
}

// What stands at a path, so that a test can tell whether a save changed it.
std::string WhatIsAt(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (fs::is_symlink(status)) return "link to " + fs::read_symlink(path).string();
  if (fs::is_regular_file(status)) return "file " + ReadBytes(path);
  return "kind " + std::to_string(static_cast<int>(status.type()));
}

// Everything in the folder; the lock file that saves leave beside the ranking only
// when asked for.
enum class Lock { kCounted, kLeftOut };
std::vector<std::string> FolderEntries(const fs::path& folder, Lock lock = Lock::kLeftOut) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (lock == Lock::kCounted || entry.path().filename() != ".save.ini.lock") {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct NotARankingCase {
  const char* what;
  std::function<void(const fs::path& save_ini)> make;
  friend void PrintTo(const NotARankingCase& c, std::ostream* os) { *os << c.what; }
};

class NotARankingTest : public RankingTest, public ::testing::WithParamInterface<NotARankingCase> {};

// Shown as the default ranking, never hanging or aborting; the save fails with
// one line and leaves the thing as it was; the result stays for the run.
TEST_P(NotARankingTest, ShowsTheDefaultAndLeavesItAlone) {
  GetParam().make(SaveIni());
  const std::string before = WhatIsAt(SaveIni());
  const std::string said = EndGameSaying(6000);
  EXPECT_EQ(Lines(said), 1) << said;
  EXPECT_NE(said.find("kept for this run"), std::string::npos) << said;
  EXPECT_EQ(WhatIsAt(SaveIni()), before);
  EXPECT_EQ(FolderEntries(Folder(), Lock::kCounted), std::vector<std::string>{"save.ini"}) << "nothing made beside it";
  EXPECT_EQ(Column(kScore), Scores({6000, 5000, 4500, 4000, 3500, 3000, 2500, 2000, 1500, 1000}));
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, NotARankingTest,
    ::testing::Values(
        NotARankingCase{"a folder", [](const fs::path& at) { fs::create_directory(at); }},
        NotARankingCase{"a pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        NotARankingCase{"a link to an endless device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        NotARankingCase{"a file larger than any ranking",
                        [](const fs::path& at) {
                          WriteBytes(at, "[Score]\r\nScore1=9999\r\n" + std::string(rt::kMaxFileBytes, ' '));
                        }},
        NotARankingCase{"a link into a folder that is not there",
                        [](const fs::path& at) { fs::create_symlink("gone/save.ini", at); }}));

struct LinkCase {
  const char* what;
  bool absolute;
  std::string target;  // where save.ini leads, in the test folder
  bool target_exists;
  friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.what; }
};

class LinkTest : public RankingTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, ReadsAndSavesTheFileItLeadsTo) {
  const LinkCase& c = GetParam();
  fs::create_directories(Folder() / "synced");
  const fs::path target = Folder() / c.target;
  if (c.target_exists) WriteBytes(target, "[Name]\r\nName1=Ann\r\n[Score]\r\nScore1=9000\r\n");
  fs::create_symlink(c.absolute ? target : fs::path(c.target), SaveIni());
  const std::string link_before = WhatIsAt(SaveIni());

  EXPECT_EQ(EndGameSaying(6000), "");
  EXPECT_EQ(WhatIsAt(SaveIni()), link_before) << "the link is kept";
  EXPECT_EQ(FolderEntries(Folder()), (std::vector<std::string>{"save.ini", "synced"}));
  LoadAsANewRun();
  EXPECT_EQ(Cell(kScore, c.target_exists ? 1 : 0), "6000");
  EXPECT_EQ(Cell(kName, 0), c.target_exists ? "Ann" : "Bob");
  EXPECT_NE(ReadBytes(target).find("Score1="), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Hostile, LinkTest,
                         ::testing::Values(LinkCase{"absolute", true, "synced/save.ini", true},
                                           LinkCase{"relative", false, "synced/save.ini", true},
                                           LinkCase{"leading nowhere yet", false, "synced/new.ini", false}));

struct ContentCase {
  const char* fixture;
  std::int16_t score;
  int prompts;
  RankField field;
  int rank;
  std::string shown;  // in that cell after the game, and read back from the saved file
  friend void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.fixture; }
};

class ContentTest : public RankingTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(ContentTest, IsReadAndSavedWithoutLoss) {
  const ContentCase& c = GetParam();
  WriteBytes(SaveIni(), Fixture(c.fixture));
  EXPECT_EQ(EndGame(c.score), c.prompts);
  EXPECT_EQ(Cell(c.field, c.rank), c.shown);
  LoadAsANewRun();
  EXPECT_EQ(Cell(c.field, c.rank), c.shown);
}

std::string Times(int n, const std::string& text) {
  std::string repeated;
  for (int i = 0; i < n; ++i) repeated += text;
  return repeated;
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, ContentTest,
    ::testing::Values(
        ContentCase{"huge_tenth_score.ini", -90, 0, kScore, 9, "99999999999999999999"},
        ContentCase{"huge_negative_tenth_score.ini", -90, 1, kScore, 9, "-90"},
        ContentCase{"stray_byte.ini", -90, 0, kName, 0, "ゆうき"},
        ContentCase{"junk_appended.ini", 6000, 1, kName, 1, "ゆうき"},
        // 400 kanji: 800 bytes as Windows wrote them, 1200 in UTF-8.
        ContentCase{"long_windows_name.ini", 6000, 1, kName, 1, Times(400, "山")}));

TEST_F(RankingTest, AFailedSaveKeepsEveryResultOfTheRunUntilASaveWorks) {
  fs::create_symlink("gone/save.ini", SaveIni());  // no folder to save into, even for root
  EXPECT_EQ(Lines(EndGameSaying(2600, "First")), 1);
  EXPECT_EQ(Cell(kName, 5), "First");
  const std::string said = EndGameSaying(2700, "Second");
  EXPECT_EQ(Lines(said), 2) << "once that the table is kept, once that the save failed:\n" << said;
  EXPECT_EQ(Cell(kName, 5), "Second");
  EXPECT_EQ(Cell(kName, 6), "First");

  fs::create_directory(Folder() / "gone");
  EXPECT_EQ(EndGameSaying(100), "") << "100 does not rank; the save works";
  LoadAsANewRun();
  EXPECT_EQ(Cell(kName, 5), "Second");
  EXPECT_EQ(Cell(kName, 6), "First");
}

// Two copies of the game end a game each, both before either has saved.
struct TwoCopiesCase {
  const char* what;
  std::int16_t first_score;   // this process, which saves last
  std::int16_t second_score;  // a second process, which saves in between
  std::vector<std::string> names_after;
  friend void PrintTo(const TwoCopiesCase& c, std::ostream* os) { *os << c.what; }
};

class TwoCopiesTest : public RankingTest, public ::testing::WithParamInterface<TwoCopiesCase> {};

TEST_P(TwoCopiesTest, KeepTheResultsOfBoth) {
  const TwoCopiesCase& c = GetParam();
  int go[2];
  int done[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(done), 0);
  char token = 0;
  const pid_t second = ::fork();
  ASSERT_GE(second, 0);
  if (second == 0) {
    bool ranked = ::read(go[0], &token, 1) == 1;
    ranked = ranked && EndGame(c.second_score, "Second") == 1;
    ranked = ::write(done[1], &token, 1) == 1 && ranked;
    ::_exit(ranked ? 0 : 1);
  }
  host.InputAt(0, "First");
  rt::RunProgram(host, [&] {
    Score = c.first_score;
    Stage = 3;
    RankingLoad(RankIn::AfterGame);
  });
  ASSERT_EQ(::write(go[1], &token, 1), 1);
  ASSERT_EQ(::read(done[0], &token, 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(second, &status, 0), second);
  EXPECT_EQ(status, 0) << "the second copy ran its game";
  rt::RunProgram(host, [] { RankingSave(); });
  for (const int fd : {go[0], go[1], done[0], done[1]}) ::close(fd);

  LoadAsANewRun();
  EXPECT_EQ(Column(kName), c.names_after);
}

INSTANTIATE_TEST_SUITE_P(
    Ranking, TwoCopiesTest,
    ::testing::Values(
        TwoCopiesCase{"both rank", 6000, 5500,
                      {"First", "Second", "Pell", "Pell", "Pell", "Pell", "Pell", "Pell", "Pell", "Pell"}},
        TwoCopiesCase{"the first no longer ranks", 501, 6000,
                      {"Second", "Pell", "Pell", "Pell", "Pell", "Pell", "Pell", "Pell", "Pell", "Pell"}}));

}  // namespace
