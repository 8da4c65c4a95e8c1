#include "battle/main_frm.h"

#include "runtime/core/random_source.h"
#include "runtime/core/runtime.h"
#include "runtime/core/twips.h"

namespace {

std::unique_ptr<MainFrm>& TheInstance() {
  static std::unique_ptr<MainFrm> instance;
  return instance;
}

void PlaceStatusLabel(rt::Label& label, int top) {
  label.Left = 7800;
  label.Top = top;
  label.Width = 1695;
  label.Height = 375;
  label.ForeColor = 0xFFFFFF;
  label.Alignment = rt::Alignment::Right;
  label.Font = rt::Font{rt::FontFace::Gothic, 14.25};
  label.Caption = "";
}

void HoldPicture(rt::Image& holder, const char* file) {
  holder.Picture = rt::LoadPicture(file);
  holder.Visible = false;
  holder.Width = holder.Picture.get().width() * rt::twips::kPerPixel;
  holder.Height = holder.Picture.get().height() * rt::twips::kPerPixel;
}

void PlaceCell(rt::Image& cell, int n) {
  cell.Visible = true;
  cell.Top = (n / 15) * 495 + 360;
  cell.Left = (n % 15) * 495 + 60;
  cell.Width = 495;
  cell.Height = 495;
}

}  // namespace

MainFrm& MainFrm::Instance() {
  if (!TheInstance()) TheInstance().reset(new MainFrm());
  return *TheInstance();
}

void MainFrm::DestroyInstance() { TheInstance().reset(); }

MainFrm::MainFrm() : rt::Form("MainFrm", "Tank Battle") {}

void MainFrm::Design() {
  Background = rt::LoadPicture("mainfrm_background.png");
  PlaceCell(BackImg[0], 0);
  PlaceCell(CharImg[0], 0);
  for (int i = 0; i < kPlayerShots; ++i) HoldPicture(BallImg[i], "shell_player.png");
  HoldPicture(EnBallImg[0], "shell_enemy.png");
  HoldPicture(BakuhaImg, "explosion.png");

  PlaceStatusLabel(HighScoreLbl, 1440);
  PlaceStatusLabel(ScoreLbl, 2640);
  PlaceStatusLabel(StageLbl, 3840);
  PlaceStatusLabel(LifeLbl, 5040);

  BlackLbl.Visible = false;
  BlackLbl.BackStyle = rt::BackStyle::Opaque;
  BlackLbl.BackColor = 0x000000;
  TextLbl.Visible = false;
  TextLbl.Left = 2520;
  TextLbl.Top = 3240;
  TextLbl.Width = 4575;
  TextLbl.Height = 2415;
  TextLbl.Alignment = rt::Alignment::Center;
  TextLbl.ForeColor = 0xE0E0E0;
  TextLbl.Font = rt::Font{rt::FontFace::Gothic, 18};

  HoldPicture(LifeImg, "tank_player_up.png");
  LifeImg.Left = 4080;
  LifeImg.Top = 3900;
  LifeImg.Width = LifeImg.Height = 480;
  HoldPicture(OpeningImg, "title.png");
  HoldPicture(CircleImg, "cursor.png");

  HoldPicture(TankUpImg, "tank_player_up.png");
  HoldPicture(TankDownImg, "tank_player_down.png");
  HoldPicture(TankLeftImg, "tank_player_left.png");
  HoldPicture(TankRightImg, "tank_player_right.png");
  HoldPicture(GreenTankUpImg, "tank_green_up.png");
  HoldPicture(GreenTankDownImg, "tank_green_down.png");
  HoldPicture(GreenTankLeftImg, "tank_green_left.png");
  HoldPicture(GreenTankRightImg, "tank_green_right.png");
  HoldPicture(RedTankUpImg, "tank_red_up.png");
  HoldPicture(RedTankDownImg, "tank_red_down.png");
  HoldPicture(RedTankLeftImg, "tank_red_left.png");
  HoldPicture(RedTankRightImg, "tank_red_right.png");
  HoldPicture(GreenImg, "grass.png");

  Frame.Design();
}

void MainFrm::Form_Load() {
  Width = 9855;
  Height = 7860;
  rt::Randomize();
  CellSize = 495;
  BoardSize = 15;
  for (int i = 1; i <= 100; ++i) {
    EnBallImg.Load(i).Visible = false;
  }
  for (int i = 1; i <= BoardSize * BoardSize - 1; ++i) {
    PlaceCell(CharImg.Load(i), i);
    PlaceCell(BackImg.Load(i), i);
  }
}

void MainFrm::Form_Unload() { rt::End(); }

void MainFrm::XY_to_Num(int X, int Y) { CellNum = static_cast<std::int16_t>(X + BoardSize * Y); }

void MainFrm::Num_to_XY(const std::int16_t& Num) {
  // Rounds down, also for negative numbers.
  const int q = Num / BoardSize - ((Num % BoardSize) < 0 ? 1 : 0);
  CellY = static_cast<std::int16_t>(q);
  CellX = static_cast<std::int16_t>(Num - BoardSize * CellY);
}
