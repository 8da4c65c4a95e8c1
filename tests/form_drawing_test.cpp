#include <algorithm>
#include <vector>

#include "game_fixture.h"
#include "runtime/web/form_drawing.h"

namespace {

using rt::Box;
using rt::DrawItem;
using rt::DrawOp;

std::vector<DrawItem> Frame(const rt::Form& form, int scale) {
  return rt::DrawForm(form, scale, [](const rt::PictureData& picture) { return picture.width; });
}

bool Has(const std::vector<DrawItem>& items, DrawOp op, Box box) {
  return std::any_of(items.begin(), items.end(), [&](const DrawItem& item) { return item.op == op && item.box == box; });
}

// The page draws what the desktop draws, where the desktop draws it.
TEST_F(GameTest, TheTitleIsDrawnAsTheDesktopPlacesIt) {
  Run([&](MainFrm& frm) {
    frm.TextShow(3);
    const auto items = Frame(frm, 2);
    ASSERT_EQ(items.size(), 2 + 2 * frm.ZOrder().size());
    EXPECT_EQ(items[0].op, DrawOp::Clear);
    EXPECT_EQ(items[0].box, (Box{0, 0, 657 * 2, 524 * 2}));
    EXPECT_EQ(items[1].op, DrawOp::Picture);
    EXPECT_EQ(items[1].box, (Box{0, 0, 657 * 2, 524 * 2}));
    // The cursor at Left 3400, Top 4900 twips: whole pixels first, then scaled.
    EXPECT_TRUE(Has(items, DrawOp::Picture, {227 * 2, 327 * 2, 32 * 2, 37 * 2}));
    const auto menu = std::find_if(items.begin(), items.end(), [](const DrawItem& item) { return item.op == DrawOp::Text; });
    ASSERT_NE(menu, items.end());
    EXPECT_EQ(menu->text, "GameStart\n\nRanking\n\nEnd\n");
  });
}

TEST_F(GameTest, OnlyWhatChangedIsDrawnAgain) {
  Run([&](MainFrm& frm) {
    frm.TextShow(3);
    const auto title = Frame(frm, 1);
    EXPECT_TRUE(rt::Damage(title, title).empty());
    EXPECT_TRUE(rt::Repaint(title, title).empty());

    // The cursor moves down a row: where it was and where it is now.
    frm.CircleImg.Top = 5650;
    const auto moved = Frame(frm, 1);
    const Box was{227, 327, 32, 37}, is{227, 377, 32, 37};
    EXPECT_EQ(rt::Damage(title, moved), (std::vector<Box>{was, is}));
    const auto repaint = rt::Repaint(title, moved);
    ASSERT_FALSE(repaint.empty());
    EXPECT_EQ(repaint.front().op, DrawOp::Clip);
    EXPECT_EQ(repaint.front().box, was);
    EXPECT_TRUE(Has(repaint, DrawOp::Clear, {0, 0, 657, 524})) << "black first, inside the part";
    EXPECT_TRUE(Has(repaint, DrawOp::Picture, is));
    EXPECT_EQ(std::count_if(repaint.begin(), repaint.end(), [](const DrawItem& i) { return i.op == DrawOp::Unclip; }), 2);

    // Overlapping parts are drawn as one.
    frm.CircleImg.Top = 5000;  // row 333
    EXPECT_EQ(rt::Damage(title, Frame(frm, 1)), (std::vector<Box>{{227, 327, 32, 43}}));

    // Another scale is another canvas: drawn whole.
    EXPECT_EQ(rt::Damage(title, Frame(frm, 2)), (std::vector<Box>{{0, 0, 657 * 2, 524 * 2}}));
  });
}

TEST_F(GameTest, ManyScatteredChangesAreDrawnAsOnePart) {
  Run([&](MainFrm& frm) {
    StartQuietGame(frm);
    const auto before = Frame(frm, 1);
    ClearEnemies(frm);
    // Enemies in far-apart cells of the board.
    for (int row = 1; row <= 10; ++row) PlaceEnemy(frm, row, row % 2 == 0 ? 0 : 14, row, Direction::Up);
    const auto damage = rt::Damage(before, Frame(frm, 1));
    ASSERT_EQ(damage.size(), 1u);
    const Box cell_0_1{4, 57, 33, 33};
    EXPECT_TRUE(damage.front().Intersects(cell_0_1));
  });
}

}  // namespace
