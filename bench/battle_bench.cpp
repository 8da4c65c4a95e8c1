// Costs of the work done on each tick and each frame, far below their periods
// (100 ms for shells, 1000 ms for enemies, 50 ms between main-loop passes):
// a frame drawn whole, as on the first present, and one after a shell step,
// drawn as a window draws it.
#include <benchmark/benchmark.h>

#include <functional>

#include "battle/main_frm.h"
#include "main/program_reset.h"
#include "runtime/core/random_source.h"
#include "runtime/core/runtime.h"
#include "runtime/sdl/form_canvas.h"
#include "runtime/sdl/png_file.h"
#include "runtime/virtual/virtual_host.h"

namespace {

void InGame(const std::function<void(MainFrm&)>& body) {
  ResetProgram();
  rt::VirtualHost host{rt::ReadPictureFile};
  rt::RunProgram(host, [&] {
    MainFrm& frm = MainFrm::Instance();
    frm.Show();
    frm.GameStart();
    frm.Timer1.Enabled = frm.Timer2.Enabled = false;
    body(frm);
  });
  ResetProgram();
}

void BM_ShellTickWithEveryShellInFlight(benchmark::State& state) {
  InGame([&](MainFrm& frm) {
    for (int row = 1; row <= 100; ++row) frm.TankData[static_cast<std::size_t>(row)].flag = 0;
    frm.TankData[0].X = 14;
    frm.TankData[0].Y = 14;
    PlayerShotTable player{};
    EnemyShotTable enemy{};
    for (auto& shot : player) shot = {true, 0, 7, Direction::Right};
    for (std::size_t i = 0; i < enemy.size(); ++i) enemy[i] = {true, static_cast<int>(i % 14), 13, Direction::Up};
    for (auto _ : state) {
      frm.PlayerShotData = player;
      frm.EnemyShotData = enemy;
      frm.Timer1_Timer();
      benchmark::DoNotOptimize(frm.EnemyShotData);
    }
  });
}
BENCHMARK(BM_ShellTickWithEveryShellInFlight);

void BM_EnemyTickWithAHundredEnemies(benchmark::State& state) {
  InGame([&](MainFrm& frm) {
    rt::Randomize(5);
    for (int i = 0; i < 98; ++i) frm.EnemyShow();
    for (auto _ : state) {
      for (ShotRow& shot : frm.EnemyShotData) shot.flag = false;
      frm.Timer2_Timer();
      benchmark::DoNotOptimize(frm.TankData);
    }
  });
}
BENCHMARK(BM_EnemyTickWithAHundredEnemies);

void BM_DrawOneFrameOfTheBoard(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  InGame([&](MainFrm& frm) {
    rt::Randomize(5);
    for (int i = 0; i < 20; ++i) frm.EnemyShow();
    frm.CaptionRefresh();
    rt::FormCanvas canvas(frm, scale);
    for (auto _ : state) {
      canvas.Draw();
      benchmark::DoNotOptimize(canvas.PixelAt(0, 0));
    }
  });
}
BENCHMARK(BM_DrawOneFrameOfTheBoard)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// What a window does after a shell tick: the step and the drawing of what it
// changed, the shell's old and new cells, among twenty enemies.
void BM_DrawOneFrameAfterAShellStep(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  InGame([&](MainFrm& frm) {
    rt::Randomize(5);
    for (int i = 0; i < 20; ++i) frm.EnemyShow();
    // The shell's column is kept free, so that it hits nothing.
    for (int row = 1; row <= 100; ++row) {
      TankRow& tank = frm.TankData[static_cast<std::size_t>(row)];
      if (tank.flag != 1 || tank.X != 7) continue;
      frm.XY_to_Num(tank.X, tank.Y);
      frm.PicDel(frm.CellNum);
      tank.flag = 0;
    }
    frm.CaptionRefresh();
    rt::FormCanvas canvas(frm, scale);
    canvas.Paint(frm.TakeDamage());
    int from = 10;
    for (auto _ : state) {
      // Between two cells of the column, so every step moves it.
      from = from == 10 ? 12 : 10;
      frm.PlayerShotData[0] = {true, 7, from, Direction::Up};
      frm.Timer1_Timer();
      benchmark::DoNotOptimize(canvas.Paint(frm.TakeDamage()));
    }
  });
}
BENCHMARK(BM_DrawOneFrameAfterAShellStep)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
