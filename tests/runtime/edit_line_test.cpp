#include <gtest/gtest.h>

#include <string>

#include "runtime/core/edit_line.h"

namespace {

TEST(EditLine, StartsSelectedSoTheFirstKeyReplacesTheDefault) {
  rt::EditLine line("UnKnown");
  EXPECT_TRUE(line.AllSelected());
  line.Type("ゆ");
  line.Type("う");
  EXPECT_EQ(line.Text(), "ゆう");
  EXPECT_FALSE(line.AllSelected());
}

TEST(EditLine, BackspaceTakesAWholeCharacterOrTheSelection) {
  rt::EditLine typed("");
  typed.Type("aゆ");
  typed.Backspace();
  EXPECT_EQ(typed.Text(), "a");

  rt::EditLine selected("UnKnown");
  selected.Backspace();
  EXPECT_EQ(selected.Text(), "");

  rt::EditLine kept("UnKnown");
  kept.Deselect();
  kept.Backspace();
  EXPECT_EQ(kept.Text(), "UnKnow");
}

TEST(EditLine, StaysOneLineThatFitsAProfileValue) {
  rt::EditLine line("");
  line.Type("a\tb\r\nc");
  EXPECT_EQ(line.Text(), "abc");
  line.Type(std::string(2000, 'x'));
  EXPECT_EQ(line.Text().size(), 1023u);
}

}  // namespace
