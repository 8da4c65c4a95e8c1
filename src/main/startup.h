#pragma once

namespace API定義 {

// The program: the game window, the title screen and its menu.
void Main();
void GameSetup();
// What the program does when asked from outside its windows to end.
void EndRequested();

}  // namespace API定義
