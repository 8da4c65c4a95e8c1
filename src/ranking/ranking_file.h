#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "ranking/rank_table.h"
#include "runtime/storage/profile.h"

namespace 設定ファイル {

// Whether a result is there to be entered: only a game that has ended can rank.
enum class RankIn { Skip, AfterGame };

// Brings RankTable up to date from "save.ini" (or the default ranking when
// there is none); after a game, asks for the name of a result that ranks.
// After a failed save it keeps the table as it is, so no result is lost.
void RankingLoad(RankIn rank_in);
// Writes all forty cells in one replacement of the file. When another copy of
// the game has saved since this one read the file, the results not yet saved
// are entered into that copy's ranking instead. A failure leaves the file as
// it was, keeps the table for this run and says so on stderr.
void RankingSave();

// "save.ini" in the program's folder when one is there, else in the user's data folder.
std::filesystem::path RankingFilePath(const std::filesystem::path& program_folder,
                                      const std::filesystem::path& user_data_folder);
// The same, for the folders of the current back end.
std::filesystem::path RankingFilePath();

// What this copy of the game knows of the file beyond RankTable; lives for the run.
struct RankingFileState {
  std::optional<rt::Profile> last_seen;  // the file as last read or saved, if there was one
  std::vector<RankRow> unsaved;          // results entered since the last save that worked
  bool save_failed = false;
  bool said_kept = false;  // the load has said that it keeps the table
};
extern RankingFileState RankingFile;

}  // namespace 設定ファイル
