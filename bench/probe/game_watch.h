#pragma once

#include <optional>

#include "battle/direction.h"

// What an arrow key changes in the game window at once: the title menu's
// cursor, or the player's tank. (A shell fired with Space is first drawn by
// the next shell tick.)
class GameWatch {
 public:
  enum class Change { Cursor, Tank };

  // What changed since the previous look, if anything. The first look only
  // takes note.
  std::optional<Change> Look();
  // Whether an explosion pause is under way: the game's own hold on its ticks.
  static bool Exploding();

 private:
  struct State {
    int cursor_top = 0;
    int tank_x = 0, tank_y = 0, tank_flag = 0;
    Direction tank_facing = Direction::None;
  };
  static State Now();
  std::optional<State> last_;
};

const char* ChangeName(GameWatch::Change change);
