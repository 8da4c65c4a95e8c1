#pragma once

#include <array>
#include <string_view>

// A tank's facing and a shell's direction. Stored and compared as the same
// four words the keyboard poll returns; None is a field never set.
enum class Direction { None, Up, Down, Left, Right };

// The order in which a random choice among the four names them.
constexpr std::array<Direction, 4> kRandomDirections{Direction::Up, Direction::Down, Direction::Left, Direction::Right};

// One cell in the direction: X grows to the right, Y downwards.
constexpr int DeltaX(Direction d) { return (d == Direction::Right) - (d == Direction::Left); }
constexpr int DeltaY(Direction d) { return (d == Direction::Down) - (d == Direction::Up); }

constexpr Direction DirectionFromWord(std::string_view word) {
  if (word == "up") return Direction::Up;
  if (word == "down") return Direction::Down;
  if (word == "left") return Direction::Left;
  if (word == "right") return Direction::Right;
  return Direction::None;
}

constexpr std::string_view WordOf(Direction direction) {
  switch (direction) {
    case Direction::Up: return "up";
    case Direction::Down: return "down";
    case Direction::Left: return "left";
    case Direction::Right: return "right";
    case Direction::None: break;
  }
  return "";
}
