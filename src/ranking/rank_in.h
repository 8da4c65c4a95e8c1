#pragma once

#include <cstdint>

#include "ranking/rank_table.h"

namespace 設定ファイル {

// The place a score earns (0 best), or -1 when it does not beat the tenth.
// Ties go below: an equal score never beats an entry.
int RankInPlace(std::int16_t score);

// Makes room at `place`, moving the rows below it down and losing the tenth.
void MakeRoom(int place);

// Enters a result that a game entered before at the place it earns now; false
// when it earns none.
bool EnterAgain(const RankRow& result);

}  // namespace 設定ファイル
