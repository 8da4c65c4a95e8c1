#include "api/time_wait.h"
#include "battle/main_frm.h"
#include "ranking/counters.h"
#include "ranking/game_counters.h"
#include "runtime/core/random_source.h"

using namespace 設定ファイル;

void MainFrm::GameStart() {
  for (int n = 0; n <= BoardSize * BoardSize - 1; ++n) {
    CharImg[n].Picture = rt::Picture{};
    CharImg[n].Visible = true;
    BackImg[n].Picture = rt::Picture{};
    BackImg[n].Visible = true;
  }
  // Enemy rows 101 to 200 are never used.
  for (int d = 0; d <= 100; ++d) {
    TankData[static_cast<std::size_t>(d)].flag = 0;
    EnemyShotData[static_cast<std::size_t>(d)].flag = false;
    EnBallImg[d].Visible = false;
  }
  for (int i = 0; i <= 2; ++i) {
    PlayerShotData[static_cast<std::size_t>(i)].flag = false;
    BallImg[i].Visible = false;
  }
  Life = 3;
  Stage = 1;
  Score = 0;
  TankData[0].flag = 1;
  TankData[0].facing = Direction::Up;
  StageLoad();
  LevelEnemyLoad();
}

// The board of the next stage; runs only once no enemy and no shell is left.
void MainFrm::ReStart() {
  TankData[0].flag = 1;
  TankData[0].facing = Direction::Up;
  for (int n = 0; n <= BoardSize * BoardSize - 1; ++n) {
    CharImg[n].Visible = true;
    CharImg[n].Picture = rt::Picture{};
    BackImg[n].Visible = true;
    BackImg[n].Picture = rt::Picture{};
  }
  for (int i = 1; i <= 100; ++i) EnBallImg[i].Visible = false;
  StageLoad();
  LevelEnemyLoad();
}

void MainFrm::NextStage() {
  AddSaturating(Stage, 1);
  AddSaturating(Score, Stage * 100);
  ReStart();
  TextShow(1);
  TextShow(0);
}

void MainFrm::MainLoop() {
  for (;;) {
    CaptionRefresh();
    bool cleared = true;
    for (int row = 1; row <= 100; ++row) {
      if (TankData[static_cast<std::size_t>(row)].flag == 1) cleared = false;
    }
    if (cleared) {
      FreeEveryShell();
      NextStage();
    }
    if (Life != 0) {
      const std::string key = GetKey();
      if (key == "space") {
        PlayerFire();
      } else if (!key.empty()) {
        PlayerTurn(key);
      }
    }
    if (static_cast<int>(rt::Rnd() * 100) == 0) EnemyShow();
    API定義::TimeWait(50);
  }
}

// One step toward the key's cell, or only a turn when an edge or a tank is in the way.
void MainFrm::PlayerTurn(const std::string& key) {
  TankRow& player = TankData[0];
  const Direction direction = DirectionFromWord(key);
  const int X = player.X + DeltaX(direction);
  const int Y = player.Y + DeltaY(direction);
  XY_to_Num(X, Y);
  const int target = CellNum;
  const int free = TankOverCheck(X, Y);
  bool in_range = false;
  const rt::Image* picture = nullptr;
  switch (direction) {
    case Direction::Up: in_range = target >= 0; picture = &TankUpImg; break;
    case Direction::Down: in_range = target < 225; picture = &TankDownImg; break;
    case Direction::Right: in_range = X <= BoardSize - 1 && target < 225; picture = &TankRightImg; break;
    case Direction::Left: in_range = X >= 0 && target >= 0; picture = &TankLeftImg; break;
    case Direction::None: return;
  }
  if (in_range && free == 1) {
    XY_to_Num(player.X, player.Y);
    PicDel(CellNum);
    player.X = X;
    player.Y = Y;
  }
  XY_to_Num(player.X, player.Y);
  CharImg[CellNum].Picture = picture->Picture;
  player.facing = direction;
}

// The shell starts in the tank's own cell; the next shell tick moves it.
void MainFrm::PlayerFire() {
  for (ShotRow& shot : PlayerShotData) {
    if (shot.flag) continue;
    shot = {true, TankData[0].X, TankData[0].Y, TankData[0].facing};
    return;
  }
}
