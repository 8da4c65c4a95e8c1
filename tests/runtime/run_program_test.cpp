#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "runtime/core/fatal_error.h"
#include "runtime/core/runtime.h"
#include "runtime/sdl/png_file.h"
#include "runtime/virtual/virtual_host.h"

namespace {

struct EndCase {
  const char* what;
  std::function<void()> entry;
  int status;
  std::string said;  // how the one line on stderr begins; empty when nothing is said
};

// However the program stops, it ends with a status and at most one line, never an abort.
TEST(RunProgram, EndsEveryWayWithOneLineAtMost) {
  const EndCase cases[] = {
      {"returns", [] {}, 0, ""},
      {"End", [] { rt::End(); }, 0, ""},
      {"a fatal error", [] { throw rt::FatalError("no display"); }, 1, "tank-battle: no display"},
      {"out of memory", [] { throw std::bad_alloc(); }, 1, "tank-battle: std::bad_alloc"},
      {"a control array past its end", [] { (void)std::array<int, 1>{}.at(3); }, 1, "tank-battle: "},
  };
  for (const EndCase& c : cases) {
    rt::VirtualHost host{rt::ReadPictureFile};
    testing::internal::CaptureStderr();
    EXPECT_EQ(rt::RunProgram(host, c.entry), c.status) << c.what;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(said.starts_with(c.said)) << c.what << ": " << said;
    EXPECT_EQ(said.find('\n'), c.said.empty() ? std::string::npos : said.size() - 1) << c.what << ": " << said;
  }
}

}  // namespace
