#include "runtime/core/end_signals.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <csignal>
#include <cstdlib>

namespace {

// The first signal only makes the pipe readable, once; what it means is the
// host's to tell, at its next poll.
TEST(EndSignals, TheFirstIsTakenOnceFromThePipe) {
  rt::EndSignals signals;
  pollfd pipe{signals.Fd(), POLLIN, 0};
  EXPECT_EQ(poll(&pipe, 1, 0), 0);
  EXPECT_FALSE(signals.Take());
  std::raise(SIGTERM);
  EXPECT_EQ(poll(&pipe, 1, 0), 1);
  EXPECT_TRUE(signals.Take());
  EXPECT_EQ(poll(&pipe, 1, 0), 0);
  EXPECT_FALSE(signals.Take()) << "one signal, one end request";
}

TEST(EndSignals, ASecondOneEndsAtOnce) {
  for (int second : {SIGTERM, SIGINT, SIGHUP}) {
    EXPECT_EXIT(
        {
          rt::EndSignals signals;
          std::raise(SIGINT);
          std::raise(second);
          std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
