#pragma once

#include <filesystem>

namespace 設定ファイル {

// Whether a result is there to be entered: only a game that has ended can rank.
enum class RankIn { Skip, AfterGame };

// Brings RankTable up to date from "save.ini" (or the default ranking when
// there is none); after a game, asks for the name of a result that ranks.
void RankingLoad(RankIn rank_in);
// Writes all forty cells in one replacement of the file. A failure leaves
// the file as it was, keeps the table for this run and says so on stderr.
void RankingSave();

// "save.ini" in the program's folder when one is there, else in the user's data folder.
std::filesystem::path RankingFilePath(const std::filesystem::path& program_folder,
                                      const std::filesystem::path& user_data_folder);
// The same, for the folders of the current back end.
std::filesystem::path RankingFilePath();

}  // namespace 設定ファイル
