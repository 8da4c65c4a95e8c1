#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "ranking/ranking_file.h"

namespace {

using namespace 設定ファイル;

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

TEST_F(RankingTest, AFileThatCannotBeReadIsNotOverwritten) {
  std::filesystem::create_directory(SaveIni());  // something is there, but no file
  testing::internal::CaptureStderr();
  EndGame(6000);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_TRUE(std::filesystem::is_directory(SaveIni()));
  EXPECT_EQ(Cell(kScore, 0), "6000") << "kept for the run";
}

TEST_F(RankingTest, ANameIsOneLineThatFitsTheFile) {
  EndGame(6000, "Bo\r\nb\t" + std::string(2000, 'y'));
  const std::string name = Cell(kName, 0);
  EXPECT_EQ(name.substr(0, 3), "Bob");
  EXPECT_EQ(name.size(), 1023u);
  rt::RunProgram(host, [] { RankingLoad(RankIn::Skip); });
  EXPECT_EQ(Cell(kName, 0), name) << "reads back as it was entered";
}

}  // namespace
