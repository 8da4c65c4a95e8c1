#include <string>

#include "game_fixture.h"

namespace {

using 設定ファイル::Life, 設定ファイル::Score, 設定ファイル::Stage;

struct BannerCase {
  int kind;
  std::int16_t stage, life, score;
  std::string text;
  friend void PrintTo(const BannerCase& c, std::ostream* os) { *os << "kind " << c.kind; }
};

class BannerTest : public GameTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerTest, ShowsItsTextAndHoldsPlayTwoSeconds) {
  const BannerCase& c = GetParam();
  Run([&](MainFrm& frm) {
    StartQuietGame(frm);
    Stage = c.stage;
    Life = c.life;
    Score = c.score;
    // An enemy shell in flight shows whether a shell tick ran during the banner.
    frm.EnemyShotData[0] = {true, 3, 3, Direction::Right};
    frm.Timer1.Enabled = frm.Timer2.Enabled = true;
    const std::int64_t start = rt::Clock();
    frm.TextShow(c.kind);
    const std::int64_t held = rt::Clock() - start;
    EXPECT_EQ(frm.TextLbl.Caption.get(), c.text);
    if (c.kind == 3) {
      EXPECT_EQ(held, 0);
      EXPECT_TRUE(frm.TextLbl.Visible);
      EXPECT_TRUE(frm.OpeningImg.Visible);
      EXPECT_FALSE(frm.ScoreLbl.Visible);
      EXPECT_FALSE(frm.Timer1.Enabled);
      EXPECT_FALSE(frm.Timer2.Enabled);
      EXPECT_EQ(frm.TextLbl.Top, 5000);
    } else {
      EXPECT_GT(held, 2000);
      EXPECT_FALSE(frm.TextLbl.Visible);
      EXPECT_FALSE(frm.BlackLbl.Visible);
      EXPECT_FALSE(frm.LifeImg.Visible);
      EXPECT_TRUE(frm.ScoreLbl.Visible);
      EXPECT_TRUE(frm.Timer1.Enabled);
      EXPECT_TRUE(frm.Timer2.Enabled);
      EXPECT_EQ(frm.EnemyShotData[0].X, 3) << "no shell moved while the banner was up";
    }
    EXPECT_EQ(frm.BlackLbl.Width, 9728);
    EXPECT_EQ(frm.BlackLbl.Height, 7430);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BannerTest,
    ::testing::Values(BannerCase{0, 1, 3, 0, "Stage 1\r\n\r\n  \u3000\u00D73"},
                      BannerCase{1, 2, 3, 240, "Congraturation!\r\n\r\nStage 1 Clear"},
                      BannerCase{2, 4, 0, -30, "GameOver T_T\r\n\r\nYour Score is -30"},
                      BannerCase{3, 0, 0, 0, "GameStart\r\n\r\nRanking\r\n\r\nEnd"}));

TEST_F(GameTest, StageBannerShowsTheLifePictureDuringItsHold) {
  Run([&](MainFrm& frm) {
    StartQuietGame(frm);
    bool life_picture_shown = false;
    rt::Timer look{500, [&] { life_picture_shown = frm.LifeImg.Visible && frm.TextLbl.Visible; }};
    frm.TextShow(0);
    EXPECT_TRUE(life_picture_shown);
    EXPECT_EQ(frm.LifeImg.Picture.get(), frm.TankUpImg.Picture.get());
  });
}

TEST_F(GameTest, StatusLabelsShowPlainNumbersAndTheTopScore) {
  Run([&](MainFrm& frm) {
    設定ファイル::RankTable(設定ファイル::kScore, 0) = std::string("5000");
    Score = -30;
    Stage = 12;
    Life = 2;
    frm.CaptionRefresh();
    EXPECT_EQ(frm.HighScoreLbl.Caption.get(), "5000");
    EXPECT_EQ(frm.ScoreLbl.Caption.get(), "-30");
    EXPECT_EQ(frm.StageLbl.Caption.get(), "12");
    EXPECT_EQ(frm.LifeLbl.Caption.get(), "2");
  });
}

}  // namespace
