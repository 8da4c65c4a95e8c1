#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "runtime/storage/user_folder.h"

namespace {

// Sets an environment variable for one test and puts it back after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct FolderCase {
  const char* what;
  const char* data_home;
  const char* expected;
  friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.what; }
};

class UserDataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UserDataFolderTest, FollowsXdgDataHomeWhenItIsAbsolute) {
  const FolderCase& c = GetParam();
  ScopedEnv home("HOME", "/home/player");
  ScopedEnv data_home("XDG_DATA_HOME", c.data_home);
  EXPECT_EQ(rt::UserDataFolderPath(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, UserDataFolderTest,
    ::testing::Values(FolderCase{"absolute data home", "/data", "/data/tank-battle"},
                      FolderCase{"no data home", nullptr, "/home/player/.local/share/tank-battle"},
                      FolderCase{"empty data home", "", "/home/player/.local/share/tank-battle"},
                      FolderCase{"relative data home is ignored", "data", "/home/player/.local/share/tank-battle"}));

}  // namespace
