#pragma once

namespace API定義 {

// The program: the game window, the title screen and its menu.
void Main();
void GameSetup();

}  // namespace API定義
