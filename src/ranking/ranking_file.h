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

// "save.ini" beside the program when one is there, else in the user's data folder.
std::filesystem::path RankingFilePath();

}  // namespace 設定ファイル
