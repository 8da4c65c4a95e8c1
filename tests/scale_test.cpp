#include <gtest/gtest.h>

#include <ostream>

#include "runtime/core/window_scale.h"

namespace {

struct ScaleCase {
  int screen_width, screen_height;
  int expected;
  friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.screen_width << "x" << c.screen_height; }
};

class ScaleToFitTest : public ::testing::TestWithParam<ScaleCase> {};

// The game window is 657 × 524 pixels at scale 1.
TEST_P(ScaleToFitTest, LargestWholeScaleWithinThreeQuartersOfTheHeight) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(rt::ScaleToFit(c.screen_width, c.screen_height, 657, 524), c.expected)
      << c.screen_width << "x" << c.screen_height;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaleToFitTest,
                         ::testing::Values(ScaleCase{1280, 1024, 1},  // 1048 would take the whole height
                                           ScaleCase{2560, 1440, 2},
                                           ScaleCase{2560, 1397, 1},  // 1048 is just over three quarters
                                           ScaleCase{3840, 2160, 3},
                                           ScaleCase{5120, 2880, 4},
                                           ScaleCase{1900, 2880, 2},  // a tall screen: the width decides
                                           ScaleCase{800, 600, 1},
                                           ScaleCase{640, 480, 1},  // too small even at 1: still 1
                                           ScaleCase{0, 0, 1}));    // no screen reported

}  // namespace
