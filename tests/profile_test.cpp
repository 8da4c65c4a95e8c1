#include "runtime/storage/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <vector>

#include "runtime/storage/atomic_file.h"
#include "runtime/storage/text_encoding.h"
#include "runtime/storage/text_line.h"

namespace rt {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

fs::path Fixture(const char* name) { return fs::path(TANK_FIXTURES) / "profile" / name; }

struct ReadCase {
  const char* rule;
  std::string file;
  std::optional<std::string> name1;  // what Get("Name", "Name1") gives
};

TEST(ProfileRead, FollowsTheWindowsRules) {
  const ReadCase cases[] = {
      {"names ignore case", "[name]\r\nNAME1=Bob\r\n", "Bob"},
      {"blanks trimmed", "  [ Name ] \r\n \tName1 \t=  Bob Smith \t\r\n", "Bob Smith"},
      {"double quotes taken off", "[Name]\r\nName1=\" Bob \"\r\n", " Bob "},
      {"single quotes taken off", "[Name]\r\nName1='Bob'\r\n", "Bob"},
      {"only one pair of quotes", "[Name]\r\nName1=\"\"Bob\"\"\r\n", "\"Bob\""},
      {"unmatched quotes kept", "[Name]\r\nName1=\"Bob'\r\n", "\"Bob'"},
      {"a lone quote kept", "[Name]\r\nName1=\"\r\n", "\""},
      {"no inline comments", "[Name]\r\nName1=Bob ; x\r\n", "Bob ; x"},
      {"value may hold '='", "[Name]\r\nName1=a=b\r\n", "a=b"},
      {"empty value", "[Name]\r\nName1=\r\n", ""},
      {"comment line", "[Name]\r\n;Name1=Bob\r\n", std::nullopt},
      {"indented comment line", "[Name]\r\n  ;Name1=Bob\r\n", std::nullopt},
      {"line without '=' is no key", "[Name]\r\nName1\r\n", std::nullopt},
      {"LF ends lines", "[Name]\nName1=Bob\nName2=Al\n", "Bob"},
      {"CR ends lines", "[Name]\rName1=Bob\rName2=Al\r", "Bob"},
      {"last line needs no end", "[Name]\r\nName1=Bob", "Bob"},
      {"first key wins", "[Name]\r\nName1=Bob\r\nname1=Al\r\n", "Bob"},
      {"only the first section counts", "[Name]\r\nName2=Al\r\n[NAME]\r\nName1=Bob\r\n", std::nullopt},
      {"text after the header's ']' ignored", "[Name] x=y\r\nName1=Bob\r\n", "Bob"},
      {"unclosed header opens no section", "[Name\r\nName1=Bob\r\n", std::nullopt},
      {"unclosed header does not end the section", "[Name]\r\n[Score\r\nName1=Bob\r\n", "Bob"},
      {"key before any section", "Name1=Bob\r\n[Name]\r\n", std::nullopt},
      {"key in another section", "[Score]\r\nName1=Bob\r\n", std::nullopt},
      {"no file text", "", std::nullopt},
      {"a NUL ends the value", "[Name]\r\nName1=Bo\0b\r\n"s, "Bo"},
      {"UTF-8 BOM skipped", "\xEF\xBB\xBF[Name]\r\nName1=Bob\r\n", "Bob"},
      {"UTF-8 kept", "[Name]\r\nName1=\xE5\xB1\xB1\xE7\x94\xB0\r\n", "\xE5\xB1\xB1\xE7\x94\xB0"},
      {"not UTF-8 read as CP932, bad bytes become U+FFFD", "[Name]\r\nName1=\x8E\x52\x80\r\n",
       "\xE5\xB1\xB1\xEF\xBF\xBD"},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(Profile::Parse(c.file).Get("Name", "Name1"), c.name1) << c.rule;
  }
}

TEST(ProfileRead, CutsLongValuesAtACharacterBoundary) {
  const std::string yama = "\xE5\xB1\xB1";  // three bytes
  const struct {
    std::string value;
    std::string expected;
  } cases[] = {
      {std::string(2000, 'x'), std::string(1023, 'x')},
      {std::string(1021, 'x') + yama + "tail", std::string(1021, 'x')},
      {std::string(1020, 'x') + yama + "tail", std::string(1020, 'x') + yama},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Profile::Parse("[Name]\r\nName1=" + c.value + "\r\n").Get("Name", "Name1"), c.expected);
  }
}

TEST(ProfileRead, DecodesAWindowsJapaneseFile) {
  const Profile profile = Profile::Read(Fixture("cp932.ini")).profile;
  EXPECT_EQ(profile.Get("Name", "Name1"), "山田");
  EXPECT_EQ(profile.Get("Name", "Name2"), "ソフト表示");  // trail bytes 0x5C are no backslash
  EXPECT_EQ(profile.Get("Name", "Name3"), "ｱｲｳ");
  const std::string saved = profile.Serialize();
  EXPECT_TRUE(IsValidUtf8(saved));
  EXPECT_EQ(Profile::Parse(saved).Get("Name", "Name2"), "ソフト表示");
}

TEST(ProfileRead, TellsAMissingFileFromAnUnreadableOne) {
  const fs::path folder = fs::temp_directory_path();
  const ProfileFile missing = Profile::Read(folder / "no-such-folder" / "save.ini");
  EXPECT_FALSE(missing.exists);
  EXPECT_FALSE(missing.error);
  EXPECT_EQ(missing.profile.Serialize(), "");

  // A folder where the file should be: there is something, but it cannot be read,
  // so the caller must not save over it as if it were empty.
  const ProfileFile unreadable = Profile::Read(folder);
  EXPECT_TRUE(unreadable.exists);
  ASSERT_TRUE(unreadable.error);
  EXPECT_NE(unreadable.error->find(folder.string()), std::string::npos);
}

TEST(ProfileRead, SurvivesDamagedFiles) {
  std::mt19937 random(7);
  std::string noise(1 << 20, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const struct {
    const char* damage;
    std::string file;
  } cases[] = {
      {"random bytes", noise},
      {"random bytes after a header", "[Name]\r\nName1=" + noise},
      {"NULs", std::string(1 << 16, '\0')},
      {"a 10 MB line", "[Name]\r\nName1=" + std::string(10 << 20, 'x')},
      {"10 MB of line ends", std::string(10 << 20, '\n')},
      {"invalid UTF-8 and stray brackets", "[Name\xFF\r\n]]=[[\r\n\xC0\xAF=\xED\xA0\x80\r\n[]\r\n="},
  };
  for (const auto& c : cases) {
    Profile profile = Profile::Parse(c.file);
    const std::optional<std::string> name1 = profile.Get("Name", "Name1");
    EXPECT_LE(name1.value_or("").size(), kMaxValueBytes) << c.damage;
    profile.Set("Name", "Name1", "Bob");
    EXPECT_EQ(Profile::Parse(profile.Serialize()).Get("Name", "Name1"), "Bob") << c.damage;
  }
}

TEST(ProfileSet, ReadsBackWhatWasSet) {
  const std::string values[] = {
      "Bob", "", " Bob", "Bob ", "\"Bob\"", "'Bob'", "\"", "\"\"", "\"Bob'", "a ; b", "a=b", "[x]", "山田",
  };
  for (const std::string& value : values) {
    Profile profile;
    profile.Set("Name", "Name1", value);
    EXPECT_EQ(profile.Get("Name", "Name1"), value);
    EXPECT_EQ(Profile::Parse(profile.Serialize()).Get("Name", "Name1"), value);
  }
}

TEST(ProfileSet, StoresOneLineOfValidUtf8ThatFitsARead) {
  const struct {
    std::string value;
    std::string stored;
  } cases[] = {
      {"Bo\r\nb\0\tx\x7F"s, "Bobx"},
      {"\r\n[Score]\r\nScore1=1", "[Score]Score1=1"},
      {"Bob\xFF", "Bob\xEF\xBF\xBD"},
      {std::string(2000, 'x'), std::string(1023, 'x')},
  };
  for (const auto& c : cases) {
    Profile profile;
    profile.Set("Name", "Name1", c.value);
    const Profile read_back = Profile::Parse(profile.Serialize());
    EXPECT_EQ(read_back.Get("Name", "Name1"), c.stored);
    EXPECT_EQ(read_back.Get("Score", "Score1"), std::nullopt);
  }
}

TEST(ProfileSet, RefusesNamesThatWouldNotReadBack) {
  const struct {
    std::string section;
    std::string key;
  } cases[] = {
      {"Na]me", "Name1"}, {" Name", "Name1"}, {"Na\nme", "Name1"}, {"Name", "Na=me1"},
      {"Name", ";Name1"}, {"Name", "[Name1"}, {"Name", "Name1\t"}, {"Name", "Name\0"s},
  };
  for (const auto& c : cases) {
    Profile profile;
    EXPECT_THROW(profile.Set(c.section, c.key, "Bob"), std::invalid_argument) << c.section << "/" << c.key;
    EXPECT_EQ(profile.Serialize(), "");
  }
}

TEST(ProfileSet, ChangesOnlyTheLinesOfTheKeysSet) {
  Profile profile = Profile::Read(Fixture("edit_before.ini")).profile;
  profile.Set("NAME", "Name2", "Bea");
  profile.Set("Name", "Name4", "Dan");
  profile.Set("Score", "Score3", "7000");
  profile.Set("Date", "Date1", "2024/05/01");
  profile.Set("Stage", "Stage1", " 12 ");
  EXPECT_EQ(profile.Serialize(), FileBytes(Fixture("edit_after.ini")));
}

class TemporaryFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "profile_test.XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder_ = name;
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    return names;
  }

  fs::path folder_;
};

using ProfileWrite = TemporaryFolder;

TEST_F(ProfileWrite, ReplacesTheFileAndKeepsItsPermissions) {
  const fs::path file = folder_ / "save.ini";
  WriteBytes(file, "[Name]\r\nName1=Old\r\n");
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  Profile profile = Profile::Read(file).profile;
  profile.Set("Name", "Name1", "New");

  EXPECT_EQ(profile.Write(file), std::nullopt);
  EXPECT_EQ(FileBytes(file), "[Name]\r\nName1=New\r\n");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.ini"});
}

TEST_F(ProfileWrite, ReportsAFolderThatIsNotThere) {
  const std::optional<std::string> error = Profile().Write(folder_ / "gone" / "save.ini");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("gone"), std::string::npos);
}

// The kernel's refusal to create a file in a folder without write permission,
// which root is spared: so the test means the same for every user.
class FolderPermissionCalls : public FileCalls {
 public:
  int CreateExclusive(const char* path, mode_t mode) override {
    struct stat folder {};
    if (::stat(fs::path(path).parent_path().c_str(), &folder) == 0 && (folder.st_mode & S_IWUSR) == 0) {
      errno = EACCES;
      return -1;
    }
    return FileCalls::CreateExclusive(path, mode);
  }
};

TEST_F(ProfileWrite, LeavesTheFileInAReadOnlyFolder) {
  const fs::path file = folder_ / "save.ini";
  WriteBytes(file, "[Name]\r\nName1=Old\r\n");
  ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
  FolderPermissionCalls calls;

  EXPECT_TRUE(ReplaceFileAtomically(file, "[Name]\r\nName1=New\r\n", calls));
  EXPECT_EQ(FileBytes(file), "[Name]\r\nName1=Old\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.ini"});
}

// Fails the call numbered `fail_at` (from 1; 0 for none) with EIO; writes at most
// `write_limit` bytes a call.
class FaultyCalls : public FileCalls {
 public:
  explicit FaultyCalls(int fail_at, std::size_t write_limit = std::numeric_limits<std::size_t>::max())
      : fail_at_(fail_at), write_limit_(write_limit) {}

  int Stat(const char* path, struct stat* status) override {
    return Step([&] { return FileCalls::Stat(path, status); });
  }
  int CreateExclusive(const char* path, mode_t mode) override {
    return Step([&] { return FileCalls::CreateExclusive(path, mode); });
  }
  int Fchmod(int fd, mode_t mode) override {
    return Step([&] { return FileCalls::Fchmod(fd, mode); });
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    return Step([&] { return FileCalls::Write(fd, data, std::min(size, write_limit_)); });
  }
  int Fsync(int fd) override {
    return Step([&] { return FileCalls::Fsync(fd); });
  }
  int Close(int fd) override {
    const int result = Step([&] { return FileCalls::Close(fd); });
    if (calls_ == fail_at_) FileCalls::Close(fd);  // a failed close still frees the descriptor
    return result;
  }
  int Rename(const char* from, const char* to) override {
    const int result = Step([&] { return FileCalls::Rename(from, to); });
    renamed_ = renamed_ || result == 0;
    return result;
  }
  int OpenFolder(const char* path) override {
    return Step([&] { return FileCalls::OpenFolder(path); });
  }

  bool failed() const { return calls_ >= fail_at_; }
  bool failed_before_rename() const { return failed() && !renamed_; }

 private:
  template <typename Call>
  std::invoke_result_t<Call> Step(Call call) {
    if (++calls_ == fail_at_) {
      errno = EIO;
      return -1;
    }
    return call();
  }

  int fail_at_;
  std::size_t write_limit_;
  int calls_ = 0;
  bool renamed_ = false;
};

using AtomicReplace = TemporaryFolder;

TEST_F(AtomicReplace, AFailureAtAnyStepKeepsTheOldFile) {
  const fs::path file = folder_ / "save.ini";
  const std::string old_bytes = "[Name]\r\nName1=Old\r\n";
  int steps = 0;
  for (int fail_at = 1;; ++fail_at) {
    WriteBytes(file, old_bytes);
    FaultyCalls calls(fail_at);
    const std::optional<std::string> error = ReplaceFileAtomically(file, "new bytes", calls);
    if (!calls.failed()) break;
    steps = fail_at;
    SCOPED_TRACE("failing call " + std::to_string(fail_at));
    if (calls.failed_before_rename()) {
      EXPECT_TRUE(error);
      EXPECT_EQ(FileBytes(file), old_bytes);
    } else {
      // Only the folder sync is left once the rename is done: the save stands.
      EXPECT_EQ(error, std::nullopt);
      EXPECT_EQ(FileBytes(file), "new bytes");
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.ini"});
  }
  // stat, create, chmod, write, fsync, close, rename, open folder, fsync, close
  EXPECT_EQ(steps, 10);
}

TEST_F(AtomicReplace, CreatesANewFileAndFinishesShortWrites) {
  const fs::path file = folder_ / "save.ini";
  FaultyCalls three_bytes_a_call(0, 3);
  EXPECT_EQ(ReplaceFileAtomically(file, "[Name]\r\nName1=Bob\r\n", three_bytes_a_call), std::nullopt);
  EXPECT_EQ(FileBytes(file), "[Name]\r\nName1=Bob\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.ini"});
}

}  // namespace
}  // namespace rt
