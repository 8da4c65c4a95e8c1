#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"

namespace {

struct ScreenPoint {
  int x, y;  // screen pixels
};

struct DragCase {
  const char* what;
  int scale;
  int buttons;  // held while moving
  ScreenPoint press;
  std::vector<ScreenPoint> moves;
  double left, top;  // the window afterwards, twips
  friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }
};

class CaptionDragTest : public GameTest, public ::testing::WithParamInterface<DragCase> {};

// The mouse moves over the screen; the strip hears it in twips of the window
// wherever the window stands at that moment.
TEST_P(CaptionDragTest, FollowsTheLeftButtonOnly) {
  const DragCase& c = GetParam();
  host.SetScale(c.scale);
  Run([&](MainFrm& frm) {
    const double twips_per_pixel = 15.0 / c.scale;
    frm.Left = 1500;
    frm.Top = 1500;
    auto client = [&](ScreenPoint p, float& x, float& y) {
      x = static_cast<float>((p.x - frm.Left / twips_per_pixel) * twips_per_pixel);
      y = static_cast<float>((p.y - frm.Top / twips_per_pixel) * twips_per_pixel);
    };
    float x = 0, y = 0;
    client(c.press, x, y);
    frm.Frame.CaptionLbl_MouseDown(c.buttons, 0, x, y);
    for (ScreenPoint move : c.moves) {
      client(move, x, y);
      frm.Frame.CaptionLbl_MouseMove(c.buttons, 0, x, y);
    }
    EXPECT_DOUBLE_EQ(frm.Left, c.left) << c.what;
    EXPECT_DOUBLE_EQ(frm.Top, c.top) << c.what;
    EXPECT_EQ(API定義::DragPoint.X, c.buttons == 1 ? c.moves.back().x : c.press.x) << "a press of any button records it";
  });
}

INSTANTIATE_TEST_SUITE_P(
    Drags, CaptionDragTest,
    ::testing::Values(DragCase{"left, scale 1", 1, 1, {150, 110}, {{160, 115}, {140, 130}}, 1350, 1800},
                      DragCase{"left, scale 2", 2, 1, {250, 210}, {{261, 215}, {241, 230}}, 1432.5, 1650},
                      DragCase{"right", 1, 2, {150, 110}, {{160, 115}}, 1500, 1500},
                      DragCase{"middle", 2, 4, {250, 210}, {{261, 215}}, 1500, 1500},
                      DragCase{"left and right", 1, 3, {150, 110}, {{160, 115}}, 1500, 1500}));

TEST_F(GameTest, TwoButtonsHeldThroughTheRuntimeDoNotDrag) {
  host.MouseAt(10, rt::VirtualHost::MouseAction::Down, 1, "MainFrm", 1500, 150);
  host.MouseAt(20, rt::VirtualHost::MouseAction::Down, 2, "MainFrm", 1500, 150);
  host.MouseAt(30, rt::VirtualHost::MouseAction::Move, 0, "MainFrm", 1800, 300);
  host.MouseAt(40, rt::VirtualHost::MouseAction::Up, 2, "MainFrm", 1800, 300);
  host.MouseAt(50, rt::VirtualHost::MouseAction::Move, 0, "MainFrm", 1950, 450);
  host.StopAt(100);
  double left_with_two_buttons = -1;
  Run([&](MainFrm& frm) {
    frm.TextShow(3);
    rt::Timer look{35, [&] {
      if (left_with_two_buttons < 0) left_with_two_buttons = frm.Left;
    }};
    for (;;) {
      rt::DoEvents();
      rt::IdleUntil(rt::kNoDeadline);
    }
  }, Ending::ProgramEnds);
  const MainFrm& frm = MainFrm::Instance();
  EXPECT_DOUBLE_EQ(left_with_two_buttons, 0);
  // Once the right button is up, the left alone drags from the last press.
  EXPECT_DOUBLE_EQ(frm.Left, 15 * (130 - 100));
  EXPECT_DOUBLE_EQ(frm.Top, 15 * (30 - 10));
}

TEST_F(GameTest, BothWindowsAreRoundedAndRaisedAtTheirScale) {
  host.SetScale(2);
  host.ClickAt(100, "Dialog", 4700, 5900);
  Run([](MainFrm&) {
    API定義::MenuSelect = 1;
    Dialog::Instance().ShowModal();
  });
  const auto game = host.RegionOf("MainFrm");
  const auto ranking = host.RegionOf("Dialog");
  ASSERT_TRUE(game && ranking);
  EXPECT_EQ(game->width_px, 1314);
  EXPECT_EQ(game->height_px, 1048);
  EXPECT_EQ(game->corner_px, 30);
  EXPECT_EQ(ranking->width_px, 952);
  EXPECT_EQ(ranking->height_px, 880);
  EXPECT_TRUE(host.IsTopmost("MainFrm"));
  EXPECT_TRUE(host.IsTopmost("Dialog"));
}

struct ActivationCase {
  const char* what;
  std::vector<std::pair<int, const char*>> focus;  // when the window manager hands a window the focus
  std::vector<std::string> raised;
  friend void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.what; }
};

class ActivationTest : public GameTest, public ::testing::WithParamInterface<ActivationCase> {};

// The ranking from the title menu opens at 0 and is closed at 100.
TEST_P(ActivationTest, EveryActivationPutsTheWindowOnTop) {
  for (const auto& [t, form] : GetParam().focus) host.FocusAt(t, form);
  host.ClickAt(100, "Dialog", 4700, 5900);
  Run([](MainFrm&) {
    API定義::MenuSelect = 1;
    Dialog::Instance().ShowModal();
  });
  EXPECT_EQ(host.Raised(), GetParam().raised);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, ActivationTest,
    ::testing::Values(
        ActivationCase{"the game window is active again once the ranking closes", {}, {"MainFrm", "Dialog", "MainFrm"}},
        ActivationCase{"the game window clicked behind the ranking brings the ranking back",
                       {{50, "MainFrm"}},
                       {"MainFrm", "Dialog", "Dialog", "MainFrm"}},
        ActivationCase{"the ranking's focus back from another program changes nothing",
                       {{50, "Dialog"}},
                       {"MainFrm", "Dialog", "MainFrm"}}));

TEST_F(GameTest, CloseButtonLooksPressedWhileHeldAndClosesOnlyOnAClick) {
  bool pressed_look = false;
  bool released_look = false;
  host.MouseAt(10, rt::VirtualHost::MouseAction::Down, 2, "MainFrm", 9600, 100);
  host.MouseAt(30, rt::VirtualHost::MouseAction::Move, 0, "MainFrm", 5000, 3000);
  host.MouseAt(40, rt::VirtualHost::MouseAction::Up, 2, "MainFrm", 5000, 3000);
  host.MouseAt(60, rt::VirtualHost::MouseAction::Down, 1, "MainFrm", 9600, 100);
  host.MouseAt(70, rt::VirtualHost::MouseAction::Up, 1, "MainFrm", 9600, 100);
  std::filesystem::path save = Folder() / "save.ini";
  std::ofstream(save) << "[Name]\r\nName1=Ann\r\n";
  const int status = Run([&](MainFrm& frm) {
    rt::Timer look{5, [&] {
      const rt::Picture shown = frm.Frame.BatsuImg.Picture;
      if (rt::Clock() == 20) pressed_look = shown == frm.Frame.Batsu2Img.Picture.get();
      if (rt::Clock() == 50) released_look = shown == frm.Frame.Batsu1Img.Picture.get() && frm.IsShown();
    }};
    frm.GameStart();
    frm.MainLoop();
  }, Ending::ProgramEnds);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(pressed_look);
  EXPECT_TRUE(released_look);
  EXPECT_EQ(MainFrm::Instance().State(), rt::FormState::Unloaded);
  std::ifstream in(save, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[Name]\r\nName1=Ann\r\n") << "nothing saved";
}

struct CloseCase {
  const char* what;
  bool by_window_manager;
  friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.what; }
};

class RankingCloseTest : public GameTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(RankingCloseTest, IsItsEndButton) {
  if (GetParam().by_window_manager) {
    host.CloseRequestAt(100, "Dialog");
  } else {
    host.ClickAt(100, "Dialog", 6900, 100);
  }
  Run([](MainFrm&) {
    API定義::MenuSelect = 0;
    Dialog::Instance().ShowModal();
  });
  EXPECT_EQ(API定義::EndFlag, 1);
  EXPECT_EQ(Dialog::Instance().State(), rt::FormState::Unloaded);
  EXPECT_TRUE(MainFrm::Instance().IsShown());
}

INSTANTIATE_TEST_SUITE_P(Ways, RankingCloseTest,
                         ::testing::Values(CloseCase{"close button", false}, CloseCase{"window manager", true}));

TEST_F(GameTest, TheWindowManagersCloseEndsTheGameAtOnce) {
  host.CloseRequestAt(500, "MainFrm");
  const int status = Run([](MainFrm& frm) {
    frm.GameStart();
    frm.MainLoop();
  }, Ending::ProgramEnds);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(MainFrm::Instance().State(), rt::FormState::Unloaded);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "save.ini"));
}

}  // namespace
