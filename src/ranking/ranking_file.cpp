#include "ranking/ranking_file.h"

#include <array>
#include <iostream>
#include <string>
#include <system_error>

#include "ranking/game_counters.h"
#include "ranking/rank_in.h"
#include "ranking/rank_table.h"
#include "runtime/core/input_box.h"
#include "runtime/core/runtime.h"
#include "runtime/storage/file_lock.h"
#include "runtime/storage/profile.h"

namespace 設定ファイル {

RankingFileState RankingFile;

namespace {

constexpr std::array<const char*, kFields> kSections{"Name", "Score", "Stage", "Date"};

std::string KeyOf(int field, int rank) { return kSections[static_cast<std::size_t>(field)] + std::to_string(rank + 1); }

void FillDefaultRanking() {
  const std::string today = rt::ShortDateText(rt::Today());
  for (int r = 0; r < kRanks; ++r) {
    RankTable(kName, r) = std::string("Pell");
    RankTable(kScore, r) = static_cast<std::int16_t>(5000 - 500 * r);
    RankTable(kStage, r) = static_cast<std::int16_t>(10 - r);
    RankTable(kDate, r) = today;
  }
}

void ReadRanking(const rt::Profile& profile) {
  for (int f = 0; f < kFields; ++f) {
    for (int r = 0; r < kRanks; ++r) {
      const auto value = profile.Get(kSections[static_cast<std::size_t>(f)], KeyOf(f, r));
      if (value && !value->empty()) RankTable(f, r) = *value;
    }
  }
}

void EnterResult() {
  const int place = RankInPlace(Score);
  if (place < 0) return;
  MakeRoom(place);
  RankTable(kName, place) = rt::InputBox("What's your Name?", "Rank In!", "UnKnown");
  RankTable(kScore, place) = Score;
  RankTable(kStage, place) = Stage;
  RankTable(kDate, place) = rt::Today();
  RankRow& result = RankingFile.unsaved.emplace_back();
  for (int f = 0; f < kFields; ++f) result[static_cast<std::size_t>(f)] = RankTable(f, place);
}

void Report(const std::string& what) {
  std::cerr << "tank-battle: " << what << "; the ranking is kept for this run only\n";
}

void ReadOrDefault(const std::filesystem::path& path) {
  const rt::ProfileFile file = rt::Profile::Read(path);
  if (file.exists && !file.error) {
    ReadRanking(file.profile);
    RankingFile.last_seen = file.profile;
  } else {
    // A folder, a pipe or a file too large is no ranking; the save will say so.
    FillDefaultRanking();
    RankingFile.last_seen.reset();
  }
}

// Writing over a file that could not be read would lose what it holds.
std::optional<std::string> RefusalToOverwrite(const rt::ProfileFile& file) {
  if (!file.error) return std::nullopt;
  return *file.error + ", so it is not overwritten";
}

// The file as it is now, with the results of this run that are not in it yet:
// another copy of the game may have saved since this one read it.
std::optional<std::string> SaveMerged(const std::filesystem::path& path) {
  // Refused before the lock, so that nothing is made beside a device or a folder.
  if (auto refusal = RefusalToOverwrite(rt::Profile::Read(path))) return refusal;
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  const rt::FileLock lock(path);
  if (lock.Busy()) return "another copy of the game is saving " + path.string();
  const rt::ProfileFile file = rt::Profile::Read(path);
  if (auto refusal = RefusalToOverwrite(file)) return refusal;
  if (file.exists && file.profile != RankingFile.last_seen) {
    ReadRanking(file.profile);
    for (const RankRow& result : RankingFile.unsaved) EnterAgain(result);
  }
  rt::Profile profile = file.profile;
  for (int f = 0; f < kFields; ++f) {
    for (int r = 0; r < kRanks; ++r) {
      profile.Set(kSections[static_cast<std::size_t>(f)], KeyOf(f, r), DisplayText(RankTable(f, r)));
    }
  }
  if (const auto failure = profile.Write(path)) return "cannot save the ranking to " + path.string() + ": " + *failure;
  RankingFile.last_seen = profile;
  return std::nullopt;
}

}  // namespace

std::filesystem::path RankingFilePath(const std::filesystem::path& program_folder,
                                      const std::filesystem::path& user_data_folder) {
  std::error_code error;
  // Anything there counts, a link that leads nowhere yet too: the save creates its file.
  const auto beside_program = program_folder / "save.ini";
  if (std::filesystem::exists(std::filesystem::symlink_status(beside_program, error))) return beside_program;
  return user_data_folder / "save.ini";
}

std::filesystem::path RankingFilePath() {
  rt::Environment& environment = rt::CurrentHost().environment;
  return RankingFilePath(environment.ProgramFolder(), environment.UserDataFolder());
}

void RankingLoad(RankIn rank_in) {
  if (!RankingFile.save_failed) {
    ReadOrDefault(RankingFilePath());
  } else if (!RankingFile.said_kept) {
    // Reading the file now would drop the results that only this run holds.
    std::cerr << "tank-battle: the last save failed, so the ranking of this run is shown instead of "
              << RankingFilePath().string() << '\n';
    RankingFile.said_kept = true;
  }
  if (rank_in == RankIn::AfterGame) EnterResult();
}

void RankingSave() {
  const std::optional<std::string> failure = SaveMerged(RankingFilePath());
  if (failure) {
    Report(*failure);
    RankingFile.save_failed = true;
  } else {
    RankingFile.unsaved.clear();
    RankingFile.save_failed = RankingFile.said_kept = false;
  }
  if (rt::Observer* observer = rt::CurrentObserver()) observer->FileSaved("ranking", !failure);
}

}  // namespace 設定ファイル
