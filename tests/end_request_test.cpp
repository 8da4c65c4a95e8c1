#include <vector>

#include "game_fixture.h"
#include "main/startup.h"
#include "runtime/core/key_state.h"

namespace {

struct MenuCase {
  const char* what;
  std::vector<std::pair<int, int>> presses;  // time, key
  friend void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.what; }
};

class EndRequestFromTheMenu : public GameTest, public ::testing::WithParamInterface<MenuCase> {};

// Wherever the game window is up, the program ends at once and saves nothing.
TEST_P(EndRequestFromTheMenu, EndsAtOnceSavingNothing) {
  for (auto [at, vk] : GetParam().presses) host.PressAt(at, vk);
  host.EndRequestAt(3000);
  host.StopAt(20000);
  EXPECT_EQ(rt::RunProgram(host, API定義::Main), 0);
  EXPECT_FALSE(host.StopReached()) << "the program went on";
  EXPECT_EQ(MainFrm::Instance().State(), rt::FormState::Unloaded);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "save.ini"));
}

INSTANTIATE_TEST_SUITE_P(
    Places, EndRequestFromTheMenu,
    ::testing::Values(MenuCase{"on the title menu", {}}, MenuCase{"in play", {{100, rt::VK_SPACE}}},
                      MenuCase{"with the ranking open from the title", {{100, rt::VK_DOWN}, {300, rt::VK_SPACE}}}));

struct GameOverCase {
  const char* what;
  std::int16_t score;  // before the last hit
  int request_at;      // the explosion and the banner take 4 s, then the ranking or the name
  bool saved;
  friend void PrintTo(const GameOverCase& c, std::ostream* os) { *os << c.what; }
};

class EndRequestAtGameOver : public GameTest, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(EndRequestAtGameOver, SavesOnlyFromTheRanking) {
  const GameOverCase& c = GetParam();
  host.EndRequestAt(c.request_at);
  const int status = Run([&](MainFrm& frm) {
    rt::OnEndRequest(API定義::EndRequested);
    StartQuietGame(frm);
    ClearEnemies(frm);
    設定ファイル::Life = 1;
    設定ファイル::Score = c.score;
    frm.EnemyShotData[0] = {true, 7, 12, Direction::Down};
    frm.Timer1_Timer();
  }, Ending::ProgramEnds);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(MainFrm::Instance().State(), rt::FormState::Unloaded);
  EXPECT_EQ(std::filesystem::exists(Folder() / "save.ini"), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, EndRequestAtGameOver,
    ::testing::Values(GameOverCase{"during the explosion", 0, 1000, false},
                      GameOverCase{"while the name is asked", 6000, 10000, false},
                      GameOverCase{"with the ranking open", 0, 10000, true}));

}  // namespace
