#include "runtime/storage/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
#include "runtime/storage/file_lock.h"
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
      {"a stray byte in another value leaves UTF-8 alone", "[Name]\r\nName1=ゆうき\r\nName2=Jos\xE9\r\n", "ゆうき"},
      {"each value decides for itself", "[Name]\r\nName1=\x8E\x52\x93\x63\r\nName2=ゆうき\r\n", "山田"},
      {"a BOM does not make CP932 UTF-8", "\xEF\xBB\xBF[Name]\r\nName1=\x8E\x52\x93\x63\r\n", "山田"},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(Profile::Parse(c.file).Get("Name", "Name1"), c.name1) << c.rule;
  }
}

std::string Times(int n, const std::string& text) {
  std::string repeated;
  for (int i = 0; i < n; ++i) repeated += text;
  return repeated;
}

// 1023 bytes as the file holds the value, in its own encoding, then decoded.
TEST(ProfileRead, CutsLongValuesAtACharacterBoundary) {
  const std::string yama = "\xE5\xB1\xB1";        // three bytes in UTF-8
  const std::string yama_cp932 = "\x8E\x52";       // two in CP932
  const struct {
    std::string value;
    std::string expected;
  } cases[] = {
      {std::string(2000, 'x'), std::string(1023, 'x')},
      {std::string(1021, 'x') + yama + "tail", std::string(1021, 'x')},
      {std::string(1020, 'x') + yama + "tail", std::string(1020, 'x') + yama},
      {Times(400, yama_cp932), Times(400, yama)},
      {Times(600, yama_cp932), Times(511, yama)},
      {std::string(1022, 'x') + yama_cp932, std::string(1022, 'x')},
      {std::string(1021, 'x') + yama_cp932 + "tail", std::string(1021, 'x') + yama},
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
  EXPECT_EQ(profile.Serialize(), FileBytes(Fixture("cp932.ini"))) << "lines never set keep their bytes";
  Profile saved = profile;
  saved.Set("Name", "Name2", "ソフト表示");
  EXPECT_NE(saved.Serialize().find("\r\nName2=ソフト表示\r\n"), std::string::npos) << "what is set is UTF-8";
  EXPECT_EQ(Profile::Parse(saved.Serialize()).Get("Name", "Name2"), "ソフト表示");
}

TEST(ProfileRead, TellsAMissingFileFromAnUnreadableOne) {
  const fs::path folder = fs::temp_directory_path();
  const ProfileFile missing = Profile::Read(folder / "no-such-folder" / "save.ini");
  EXPECT_FALSE(missing.exists);
  EXPECT_FALSE(missing.error);
  EXPECT_EQ(missing.profile.Serialize(), "");

  // Something is there, but it is no ranking: the caller must not save over it
  // as if it were empty. A pipe must not wait for a writer, a device must not
  // be read without end.
  const std::string pipe = (folder / ("profile_test_pipe." + std::to_string(::getpid()))).string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::string too_large = pipe + ".ini";
  WriteBytes(too_large, std::string(kMaxFileBytes + 1, ' '));
  for (const fs::path& unreadable : {folder, fs::path(pipe), fs::path("/dev/zero"), fs::path(too_large)}) {
    const ProfileFile file = Profile::Read(unreadable);
    EXPECT_TRUE(file.exists) << unreadable;
    ASSERT_TRUE(file.error) << unreadable;
    EXPECT_NE(file.error->find(unreadable.string()), std::string::npos);
    EXPECT_EQ(file.profile.Serialize(), "");
  }
  fs::remove(pipe);
  fs::remove(too_large);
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
    // 1023 bytes as the file holds them; a CP932 byte is at most three in UTF-8.
    EXPECT_LE(name1.value_or("").size(), 3 * kMaxValueBytes) << c.damage;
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

TEST(ProfileSet, KeepsALongWindowsNameWhole) {
  const struct {
    std::string value;
    std::string read_back;
  } cases[] = {
      {Times(400, "山"), Times(400, "山")},  // 1200 bytes in UTF-8, 800 in CP932
      {Times(400, "😀"), Times(255, "😀")},  // no CP932 form: cut in UTF-8
      {Times(600, "山"), Times(341, "山")},  // too long either way
  };
  for (const auto& c : cases) {
    Profile profile;
    profile.Set("Name", "Name1", c.value);
    EXPECT_EQ(Profile::Parse(profile.Serialize()).Get("Name", "Name1"), c.read_back);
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
  int CreateUnnamed(const char* folder, mode_t mode) override {
    return Writable(folder) ? FileCalls::CreateUnnamed(folder, mode) : -1;
  }
  int CreateExclusive(const char* path, mode_t mode) override {
    return Writable(fs::path(path).parent_path()) ? FileCalls::CreateExclusive(path, mode) : -1;
  }

 private:
  static bool Writable(const fs::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0 && (status.st_mode & S_IWUSR) == 0) {
      errno = EACCES;
      return false;
    }
    return true;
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

// Fails the call numbered `fail_at` (from 1; 0 for none) with EIO, or ends the process
// there as a kill would; writes at most `write_limit` bytes a call. Without `unnamed`
// the file system refuses unnamed files, as some do.
class FaultyCalls : public FileCalls {
 public:
  enum class Fault { kError, kCrash };

  explicit FaultyCalls(int fail_at, bool unnamed = true, Fault fault = Fault::kError,
                       std::size_t write_limit = std::numeric_limits<std::size_t>::max())
      : fail_at_(fail_at), unnamed_(unnamed), fault_(fault), write_limit_(write_limit) {}

  int Stat(const char* path, struct stat* status) override {
    return Step([&] { return FileCalls::Stat(path, status); });
  }
  int CreateUnnamed(const char* folder, mode_t mode) override {
    if (!unnamed_) {
      errno = EOPNOTSUPP;
      return -1;
    }
    return Step([&] { return FileCalls::CreateUnnamed(folder, mode); });
  }
  int Link(int fd, const char* path) override {
    return Step([&] { return FileCalls::Link(fd, path); });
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
    return Step([&] { return FileCalls::Rename(from, to); });
  }
  int OpenFolder(const char* path) override {
    return Step([&] { return FileCalls::OpenFolder(path); });
  }

  bool failed() const { return calls_ >= fail_at_; }

 private:
  template <typename Call>
  std::invoke_result_t<Call> Step(Call call) {
    if (++calls_ == fail_at_) {
      if (fault_ == Fault::kCrash) ::_exit(0);
      errno = EIO;
      return -1;
    }
    return call();
  }

  int fail_at_;
  bool unnamed_;
  Fault fault_;
  std::size_t write_limit_;
  int calls_ = 0;
};

class AtomicReplace : public TemporaryFolder, public ::testing::WithParamInterface<bool> {
 protected:
  fs::path File() const { return folder_ / "save.ini"; }
  static constexpr const char* kOld = "[Name]\r\nName1=Old\r\n";
};

// Every call of a replacement fails in turn: the file is then either the old one,
// and the failure is reported, or the new one, and it is not. No temporary stays.
TEST_P(AtomicReplace, AFailureAtAnyStepKeepsTheOldFile) {
  int steps = 0;
  for (int fail_at = 1;; ++fail_at) {
    WriteBytes(File(), kOld);
    FaultyCalls calls(fail_at, GetParam());
    const std::optional<std::string> error = ReplaceFileAtomically(File(), "new bytes", calls);
    if (!calls.failed()) break;
    steps = fail_at;
    SCOPED_TRACE("failing call " + std::to_string(fail_at));
    EXPECT_EQ(FileBytes(File()), error ? kOld : "new bytes");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.ini"});
  }
  // stat, (create unnamed, ) chmod, write, fsync, (link, ) close, rename, open folder, fsync, close;
  // without unnamed files, create named in its place
  EXPECT_EQ(steps, GetParam() ? 11 : 10);
}

// A kill at any call leaves the old file or the new one, and at most a temporary
// that the next save removes.
TEST_P(AtomicReplace, ACrashAtAnyStepLeavesNoTemporaryForGood) {
  for (int crash_at = 1; crash_at <= 11; ++crash_at) {
    SCOPED_TRACE("killed at call " + std::to_string(crash_at));
    WriteBytes(File(), kOld);
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      FaultyCalls calls(crash_at, GetParam(), FaultyCalls::Fault::kCrash);
      (void)ReplaceFileAtomically(File(), "new bytes", calls);
      ::_exit(0);
    }
    ASSERT_EQ(::waitpid(saver, nullptr, 0), saver);
    const std::string left = FileBytes(File());
    EXPECT_TRUE(left == kOld || left == "new bytes") << left;
    if (GetParam() && crash_at <= 6) {
      EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.ini"}) << "killed before the file had a name";
    }
    EXPECT_EQ(ReplaceFileAtomically(File(), "next"), std::nullopt);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.ini"});
  }
}

TEST_P(AtomicReplace, CreatesANewFileAndFinishesShortWrites) {
  FaultyCalls three_bytes_a_call(0, GetParam(), FaultyCalls::Fault::kError, 3);
  EXPECT_EQ(ReplaceFileAtomically(File(), "[Name]\r\nName1=Bob\r\n", three_bytes_a_call), std::nullopt);
  EXPECT_EQ(FileBytes(File()), "[Name]\r\nName1=Bob\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save.ini"});
}

INSTANTIATE_TEST_SUITE_P(FileSystems, AtomicReplace, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithUnnamedFiles" : "WithoutUnnamedFiles"; });

using LockTest = TemporaryFolder;

TEST_F(LockTest, ASecondHolderWaitsOnlySoLong) {
  const fs::path file = folder_ / "save.ini";
  {
    const FileLock first(file);
    EXPECT_FALSE(first.Busy());
    const FileLock second(file, std::chrono::milliseconds(30));
    EXPECT_TRUE(second.Busy());
  }
  const FileLock after(file, std::chrono::milliseconds(30));
  EXPECT_FALSE(after.Busy()) << "let go with its holder";
}

}  // namespace
}  // namespace rt
