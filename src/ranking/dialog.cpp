#include "ranking/dialog.h"

#include <array>
#include <memory>

#include "api/module_state.h"
// The game's one cycle: ReStart starts the next game from in here.
#include "battle/main_frm.h"

namespace {

std::unique_ptr<Dialog>& TheInstance() {
  static std::unique_ptr<Dialog> instance;
  return instance;
}

void Place(rt::Label& label, int left, int top, int width, int height, const std::string& caption) {
  label.Left = left;
  label.Top = top;
  label.Width = width;
  label.Height = height;
  label.Caption = caption;
  label.ForeColor = 0x000000;
  label.Font = rt::Font{rt::FontFace::Gothic, 9};
  label.Alignment = rt::Alignment::Left;
}

void Hold(rt::Image& holder, const char* file) {
  holder.Picture = rt::LoadPicture(file);
  holder.Visible = false;
  holder.Width = 1335;
  holder.Height = 375;
}

void PlaceButton(rt::Image& button, int left, const rt::Image& face) {
  button.Left = left;
  button.Top = 5760;
  button.Width = 1335;
  button.Height = 375;
  button.Visible = true;
  button.Picture = face.Picture;
}

}  // namespace

Dialog& Dialog::Instance() {
  if (!TheInstance()) TheInstance().reset(new Dialog());
  return *TheInstance();
}

void Dialog::DestroyInstance() { TheInstance().reset(); }

Dialog::Dialog() : rt::Form("Dialog", "Ranking") {
  ReStartBtn.MouseDown = [this](int b, int s, float x, float y) { ReStartBtn_MouseDown(b, s, x, y); };
  ReStartBtn.MouseUp = [this](int b, int s, float x, float y) { ReStartBtn_MouseUp(b, s, x, y); };
  ReStartBtn.Click = [this] { ReStartBtn_Click(); };
  EndBtn.MouseDown = [this](int b, int s, float x, float y) { EndBtn_MouseDown(b, s, x, y); };
  EndBtn.MouseUp = [this](int b, int s, float x, float y) { EndBtn_MouseUp(b, s, x, y); };
  EndBtn.Click = [this] { EndBtn_Click(); };
}

void Dialog::Design() {
  Background = rt::LoadPicture("dialog_background.png");
  static constexpr std::array<int, 5> kTitleLeft{600, 1560, 3360, 4440, 5400};
  static constexpr std::array<const char*, 5> kTitles{"Rank", "Name", "Score", "Stage", "Date"};
  for (int i = 0; i < 5; ++i) Place(TitleLbl[i], kTitleLeft[i], 1440, 855, 255, kTitles[i]);
  static constexpr std::array<const char*, 設定ファイル::kRanks> kRankNames{"1st", "2nd", "3rd", "4th", "5th",
                                                                            "6th", "7th", "8th", "9th", "10th"};
  for (int i = 0; i < 設定ファイル::kRanks; ++i) {
    const int top = 1800 + 360 * i;
    Place(RankLbl[i], 480, top, 495, 375, kRankNames[static_cast<std::size_t>(i)]);
    RankLbl[i].Alignment = rt::Alignment::Right;
    RankLbl[i].Font = rt::Font{rt::FontFace::FixedPitch, 9};
    Place(NameLbl[i], 1560, top, 1575, 375, "");
    Place(ScoreLbl[i], 3360, top, 1215, 495, "");
    Place(StageLbl[i], 4440, top, 1215, 495, "");
    Place(DateLbl[i], 5400, top, 1575, 495, "");
  }
  Hold(ReStartImg, "button_restart.png");
  Hold(ReStartBImg, "button_restart_pressed.png");
  Hold(EndImg, "button_end.png");
  Hold(EndBImg, "button_end_pressed.png");
  Hold(CloseImg, "button_close.png");
  Hold(CloseBImg, "button_close_pressed.png");
  PlaceButton(ReStartBtn, 1080, ReStartImg);
  PlaceButton(EndBtn, 4560, EndImg);
  Frame.Design();
}

bool Dialog::FromTitleMenu() const { return API定義::MenuSelect == 1; }

void Dialog::Form_Load() {
  API定義::EndFlag = 0;
  Width = 7140;
  Height = 6600;
  ReStartBtn.Visible = true;
  ScoreShow();
  if (FromTitleMenu()) {
    ReStartBtn.Visible = false;
    EndBtn.Picture = CloseImg.Picture;
  }
}

void Dialog::ScoreShow() {
  std::array<rt::ControlArray<rt::Label>*, 設定ファイル::kFields> columns{&NameLbl, &ScoreLbl, &StageLbl, &DateLbl};
  for (int f = 0; f < 設定ファイル::kFields; ++f) {
    for (int i = 0; i < 設定ファイル::kRanks; ++i) {
      (*columns[static_cast<std::size_t>(f)])[i].Caption = 設定ファイル::DisplayText(設定ファイル::RankTable(f, i));
    }
  }
}

void Dialog::ReStartBtn_MouseDown(int, int, float, float) { ReStartBtn.Picture = ReStartBImg.Picture; }

void Dialog::ReStartBtn_MouseUp(int, int, float, float) { ReStartBtn.Picture = ReStartImg.Picture; }

// The new game starts from in here, while the game-over tick waits below.
void Dialog::ReStartBtn_Click() {
  Unload();
  if (!FromTitleMenu()) MainFrm::Instance().GameStart();
}

void Dialog::EndBtn_MouseDown(int, int, float, float) {
  EndBtn.Picture = FromTitleMenu() ? CloseBImg.Picture : EndBImg.Picture;
}

void Dialog::EndBtn_MouseUp(int, int, float, float) {
  EndBtn.Picture = FromTitleMenu() ? CloseImg.Picture : EndImg.Picture;
}

void Dialog::EndBtn_Click() {
  API定義::EndFlag = 1;
  Unload();
}
