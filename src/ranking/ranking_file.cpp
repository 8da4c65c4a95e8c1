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
#include "runtime/storage/profile.h"

namespace 設定ファイル {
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
}

void Report(const std::string& what) {
  std::cerr << "tank-battle: " << what << "; the ranking is kept for this run only\n";
}

}  // namespace

std::filesystem::path RankingFilePath(const std::filesystem::path& program_folder,
                                      const std::filesystem::path& user_data_folder) {
  std::error_code error;
  const auto beside_program = program_folder / "save.ini";
  if (std::filesystem::exists(beside_program, error)) return beside_program;
  return user_data_folder / "save.ini";
}

std::filesystem::path RankingFilePath() {
  rt::Environment& environment = rt::CurrentHost().environment;
  return RankingFilePath(environment.ProgramFolder(), environment.UserDataFolder());
}

void RankingLoad(RankIn rank_in) {
  const rt::ProfileFile file = rt::Profile::Read(RankingFilePath());
  if (file.exists) {
    ReadRanking(file.profile);
  } else {
    FillDefaultRanking();
  }
  if (rank_in == RankIn::AfterGame) EnterResult();
}

void RankingSave() {
  const auto path = RankingFilePath();
  const rt::ProfileFile file = rt::Profile::Read(path);
  bool saved = false;
  if (file.error) {
    // Writing over a file that could not be read would lose what it holds.
    Report(*file.error + ", so it is not overwritten");
  } else {
    rt::Profile profile = file.profile;
    for (int f = 0; f < kFields; ++f) {
      for (int r = 0; r < kRanks; ++r) {
        profile.Set(kSections[static_cast<std::size_t>(f)], KeyOf(f, r), DisplayText(RankTable(f, r)));
      }
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (const auto failure = profile.Write(path)) {
      Report("cannot save the ranking to " + path.string() + ": " + *failure);
    } else {
      saved = true;
    }
  }
  if (rt::Observer* observer = rt::CurrentObserver()) observer->FileSaved("ranking", saved);
}

}  // namespace 設定ファイル
