#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "api/module_state.h"
#include "battle/main_frm.h"
#include "main/program_reset.h"
#include "ranking/dialog.h"
#include "ranking/game_counters.h"
#include "ranking/rank_table.h"
#include "runtime/core/runtime.h"
#include "runtime/sdl/png_file.h"
#include "runtime/virtual/virtual_host.h"

// A game in play: stage 1 laid out, timers stopped so ticks run only when called.
inline void StartQuietGame(MainFrm& frm) {
  frm.GameStart();
  frm.Timer1.Enabled = false;
  frm.Timer2.Enabled = false;
}

// Takes every enemy off the board and the table.
inline void ClearEnemies(MainFrm& frm) {
  for (int row = 1; row <= 100; ++row) {
    if (frm.TankData[static_cast<std::size_t>(row)].flag == 1) {
      frm.XY_to_Num(frm.TankData[static_cast<std::size_t>(row)].X, frm.TankData[static_cast<std::size_t>(row)].Y);
      frm.PicDel(frm.CellNum);
    }
    frm.TankData[static_cast<std::size_t>(row)] = {};
  }
}

inline void PlaceEnemy(MainFrm& frm, int row, int x, int y, Direction facing, int kind = 0) {
  frm.TankData[static_cast<std::size_t>(row)] = {1, x, y, facing, kind};
  frm.XY_to_Num(x, y);
  frm.EnemyTankDraw(frm.CellNum, row);
}

// A fresh program on the virtual host, in a folder of its own.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds a '/', which would leave its parent folder behind.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    folder_ = std::filesystem::temp_directory_path() / ("tank-test-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    host.SetProgramFolder(folder_);
    ResetProgram();
  }

  void TearDown() override {
    ResetProgram();
    std::filesystem::remove_all(folder_);
  }

  enum class Ending { BodyRunsToItsEnd, ProgramEnds };

  // Runs `body` as the program runs, with the game window loaded first. A
  // body that stops early fails the test, unless it is meant to end the program.
  int Run(const std::function<void(MainFrm&)>& body, Ending ending = Ending::BodyRunsToItsEnd) {
    bool ran_to_its_end = false;
    const int status = rt::RunProgram(host, [&] {
      MainFrm& frm = MainFrm::Instance();
      frm.Show();
      body(frm);
      ran_to_its_end = true;
    });
    if (ending == Ending::BodyRunsToItsEnd) {
      EXPECT_TRUE(ran_to_its_end) << "the program ended before the test's body ran to its end";
    } else {
      EXPECT_FALSE(ran_to_its_end) << "the program was meant to end inside the test's body";
    }
    return status;
  }

  // The game's key poll at each of these times, with the timers stopped and
  // everything scheduled up to that time delivered first.
  std::vector<std::string> PollKeysAt(const std::vector<int>& times) {
    std::vector<std::string> results;
    Run([&](MainFrm& frm) {
      frm.Timer1.Enabled = frm.Timer2.Enabled = false;
      for (int t : times) {
        while (rt::Clock() < t) {
          rt::DoEvents();
          rt::IdleUntil(t);
        }
        rt::DoEvents();
        results.push_back(frm.GetKey());
      }
    });
    return results;
  }

  const std::filesystem::path& Folder() const { return folder_; }

  rt::VirtualHost host{rt::ReadPictureFile};

 private:
  std::filesystem::path folder_;
};
