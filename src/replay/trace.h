#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "battle/battle_tables.h"
#include "runtime/core/observer.h"

namespace replay {

// Prints one line, "T words...", for each thing a player would notice, by
// comparing the game's state with what it was at the previous look.
class Trace final : public rt::Observer {
 public:
  // `stopped` tells at the end whether the run was stopped from outside
  // (a script's stop) rather than ended by the program.
  Trace(std::ostream& out, std::function<bool()> stopped);

  // The whole state as one JSON line.
  void Dump();

  void AfterDoEvents() override { CatchUp(); }
  void WindowChanged(const rt::Form& form) override;
  void InputBoxOpened(const std::string& prompt, const std::string& title) override;
  void InputBoxAnswered(const std::string& text) override;
  void FileSaved(const std::string& what, bool ok) override;
  void ProgramEnded() override;

 private:
  struct Seen {
    std::int16_t score = 0, life = 0, stage = 0, menu_select = 0;
    std::array<bool, kCountedTankRows> tank_on{};
    std::optional<std::string> banner;
  };

  // Reports every change since the previous look, so that lines keep the
  // order in which things happened.
  void CatchUp();
  void Print(const std::string& words);

  std::ostream& out_;
  std::function<bool()> stopped_;
  Seen seen_;
};

}  // namespace replay
