#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/fatal_error.h"
#include "platform/runtime.h"
#include "platform/virtual_backend.h"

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
    rt::VirtualBackend backend;
    testing::internal::CaptureStderr();
    EXPECT_EQ(rt::RunProgram(backend, c.entry), c.status) << c.what;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(said.starts_with(c.said)) << c.what << ": " << said;
    EXPECT_EQ(said.find('\n'), c.said.empty() ? std::string::npos : said.size() - 1) << c.what << ": " << said;
  }
}

}  // namespace
