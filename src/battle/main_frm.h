#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/battle_tables.h"
#include "frame/window_frame.h"
#include "runtime/core/controls.h"
#include "runtime/core/form.h"

// The game window: the board, the status panel, the banners and all of play.
class MainFrm final : public rt::Form {
 public:
  static MainFrm& Instance();
  static void DestroyInstance();  // through ResetProgram only

  // Board geometry and the coordinate conversions.
  std::int16_t BoardSize = 0;
  std::int16_t CellSize = 0;
  std::int16_t CellNum = 0;
  std::int16_t CellX = 0;
  std::int16_t CellY = 0;
  int X_to_Left(int X) const { return CellSize * X; }
  int Y_to_Top(int Y) const { return CellSize * Y; }
  void XY_to_Num(int X, int Y);
  void Num_to_XY(const std::int16_t& Num);

  TankTable TankData{};
  PlayerShotTable PlayerShotData{};
  EnemyShotTable EnemyShotData{};

  // Keyboard and banners.
  std::string GetKey();
  void CaptionRefresh();
  void ShowStatusLabels(bool visible);  // high score, score, stage and life
  void TextShow(int kind);

  // Board drawing, stages and the game flow.
  void AllPicDraw();
  void PicDel(const std::int16_t& n);
  int TankOverCheck(int X, int Y) const;
  void StageLoad();
  void LevelEnemyLoad();
  void EnemyShow();
  void EnemyTankDraw(const std::int16_t& cell, int row);
  void GameStart();
  void ReStart();
  void NextStage();
  [[noreturn]] void MainLoop();
  void Timer1_Timer();
  void Timer2_Timer();

  // Controls, bottom to top.
  rt::ControlArray<rt::Image> BackImg{*this, "BackImg"};
  rt::ControlArray<rt::Image> CharImg{*this, "CharImg"};
  rt::ControlArray<rt::Image> BallImg{*this, "BallImg", kPlayerShots};
  rt::ControlArray<rt::Image> EnBallImg{*this, "EnBallImg"};
  rt::Image BakuhaImg{*this, "BakuhaImg"};
  rt::Label HighScoreLbl{*this, "HighScoreLbl"};
  rt::Label ScoreLbl{*this, "ScoreLbl"};
  rt::Label StageLbl{*this, "StageLbl"};
  rt::Label LifeLbl{*this, "LifeLbl"};
  rt::Label BlackLbl{*this, "BlackLbl"};
  rt::Label TextLbl{*this, "TextLbl"};
  rt::Image LifeImg{*this, "LifeImg"};
  rt::Image OpeningImg{*this, "OpeningImg"};
  rt::Image CircleImg{*this, "CircleImg"};

  // Hidden holders of the pictures that the board copies.
  rt::Image TankUpImg{*this, "TankUpImg"};
  rt::Image TankDownImg{*this, "TankDownImg"};
  rt::Image TankLeftImg{*this, "TankLeftImg"};
  rt::Image TankRightImg{*this, "TankRightImg"};
  rt::Image GreenTankUpImg{*this, "GreenTankUpImg"};
  rt::Image GreenTankDownImg{*this, "GreenTankDownImg"};
  rt::Image GreenTankLeftImg{*this, "GreenTankLeftImg"};
  rt::Image GreenTankRightImg{*this, "GreenTankRightImg"};
  rt::Image RedTankUpImg{*this, "RedTankUpImg"};
  rt::Image RedTankDownImg{*this, "RedTankDownImg"};
  rt::Image RedTankLeftImg{*this, "RedTankLeftImg"};
  rt::Image RedTankRightImg{*this, "RedTankRightImg"};
  rt::Image GreenImg{*this, "GreenImg"};

  rt::Timer Timer1{100, [this] { Timer1_Timer(); }};
  rt::Timer Timer2{1000, [this] { Timer2_Timer(); }};

  WindowFrame Frame{*this, 9855, 9550, [this] { Unload(); }};

 private:
  MainFrm();
  void Design() override;
  void Form_Load() override;
  void Form_Unload() override;
  void Form_Activate() override { Frame.Form_Activate(); }
  void Form_Resize() override { Frame.Form_Resize(); }
  void QueryClose() override { Frame.Close(); }

  void PlayerTurn(const std::string& key);
  void PlayerFire();
  void EnemyFire(const TankRow& tank);
  const rt::Image* EnemyPicture(int kind, Direction facing) const;
  void FlyShell(ShotRow& shot, rt::Image& image);
  void BlowUp(ShotRow& shot, rt::Image& image);
  void FreeEveryShell();
  void GameOver();
};
