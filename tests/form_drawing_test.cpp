#include <algorithm>
#include <vector>

#include "game_fixture.h"
#include "runtime/core/damage.h"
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
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0].op, DrawOp::Clear);
    EXPECT_EQ(items[0].box, (Box{0, 0, 657 * 2, 524 * 2}));
    EXPECT_EQ(items[1].op, DrawOp::Picture);
    EXPECT_EQ(items[1].box, (Box{0, 0, 657 * 2, 524 * 2}));
    // The cursor at Left 3400, Top 4900 twips: whole pixels first, then scaled.
    EXPECT_TRUE(Has(items, DrawOp::Picture, {227 * 2, 327 * 2, 32 * 2, 37 * 2}));
    const auto menu = std::find_if(items.begin(), items.end(), [](const DrawItem& item) { return item.op == DrawOp::Text; });
    ASSERT_NE(menu, items.end());
    EXPECT_EQ(menu->text, "GameStart\n\nRanking\n\nEnd\n");
    EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](const DrawItem& item) { return item.op == DrawOp::None; }));
  });
}

TEST_F(GameTest, OnlyTheDamagedPartsAreDrawnAgain) {
  Run([&](MainFrm& frm) {
    frm.TextShow(3);
    const Box canvas{0, 0, 657, 524};
    EXPECT_EQ(rt::DamagedParts(frm.TakeDamage(), canvas, 1), (std::vector<Box>{canvas})) << "the first present is whole";
    EXPECT_TRUE(rt::DamagedParts(frm.TakeDamage(), canvas, 1).empty());

    // The cursor moves down a row: where it was and where it is now.
    frm.CircleImg.Top = 5650;
    const Box was{227, 327, 32, 37}, is{227, 377, 32, 37};
    const auto parts = rt::DamagedParts(frm.TakeDamage(), canvas, 1);
    EXPECT_EQ(parts, (std::vector<Box>{was, is}));
    const auto repaint = rt::Repaint(Frame(frm, 1), parts);
    ASSERT_FALSE(repaint.empty());
    EXPECT_EQ(repaint.front().op, DrawOp::Clip);
    EXPECT_EQ(repaint.front().box, was);
    EXPECT_TRUE(Has(repaint, DrawOp::Clear, canvas)) << "black first, inside the part";
    EXPECT_TRUE(Has(repaint, DrawOp::Picture, is));
    EXPECT_EQ(std::count_if(repaint.begin(), repaint.end(), [](const DrawItem& i) { return i.op == DrawOp::Unclip; }), 2);

    // Overlapping parts are drawn as one.
    frm.CircleImg.Top = 6400;
    frm.CircleImg.Top = 6450;
    frm.CircleImg.Top = 5700;  // from row 377 to row 380
    EXPECT_EQ(rt::DamagedParts(frm.TakeDamage(), canvas, 1), (std::vector<Box>{{227, 377, 32, 40}}));
  });
}

TEST_F(GameTest, ManyScatteredChangesAreDrawnAsOnePart) {
  Run([&](MainFrm& frm) {
    StartQuietGame(frm);
    frm.TakeDamage();
    ClearEnemies(frm);
    // Enemies in far-apart cells of the board.
    for (int row = 1; row <= 10; ++row) PlaceEnemy(frm, row, row % 2 == 0 ? 0 : 14, row, Direction::Up);
    const auto parts = rt::DamagedParts(frm.TakeDamage(), {0, 0, 657, 524}, 1);
    ASSERT_EQ(parts.size(), 1u);
    const Box cell_0_1{4, 57, 33, 33};
    EXPECT_TRUE(parts.front().Intersects(cell_0_1));
  });
}

}  // namespace
