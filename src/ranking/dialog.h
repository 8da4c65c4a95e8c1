#pragma once

#include "frame/window_frame.h"
#include "ranking/rank_table.h"
#include "runtime/core/controls.h"
#include "runtime/core/form.h"

// The ranking window: the ten best results and the ReStart and End buttons.
// It is loaded afresh every time it is shown.
class Dialog final : public rt::Form {
 public:
  static Dialog& Instance();
  static void DestroyInstance();  // through ResetProgram only

  void ScoreShow();
  void ReStartBtn_MouseDown(int Button, int Shift, float X, float Y);
  void ReStartBtn_MouseUp(int Button, int Shift, float X, float Y);
  void ReStartBtn_Click();
  void EndBtn_MouseDown(int Button, int Shift, float X, float Y);
  void EndBtn_MouseUp(int Button, int Shift, float X, float Y);
  void EndBtn_Click();

  rt::ControlArray<rt::Label> TitleLbl{*this, "TitleLbl", 5};
  rt::ControlArray<rt::Label> RankLbl{*this, "RankLbl", 設定ファイル::kRanks};
  rt::ControlArray<rt::Label> NameLbl{*this, "NameLbl", 設定ファイル::kRanks};
  rt::ControlArray<rt::Label> ScoreLbl{*this, "ScoreLbl", 設定ファイル::kRanks};
  rt::ControlArray<rt::Label> StageLbl{*this, "StageLbl", 設定ファイル::kRanks};
  rt::ControlArray<rt::Label> DateLbl{*this, "DateLbl", 設定ファイル::kRanks};
  rt::Image ReStartBtn{*this, "ReStartBtn"};
  rt::Image EndBtn{*this, "EndBtn"};
  rt::Image ReStartImg{*this, "ReStartImg"};
  rt::Image ReStartBImg{*this, "ReStartBImg"};
  rt::Image EndImg{*this, "EndImg"};
  rt::Image EndBImg{*this, "EndBImg"};
  rt::Image CloseImg{*this, "CloseImg"};
  rt::Image CloseBImg{*this, "CloseBImg"};

  WindowFrame Frame{*this, 7095, 6840, [this] { EndBtn_Click(); }};

 private:
  Dialog();
  void Design() override;
  void Form_Load() override;
  void Form_Activate() override { Frame.Form_Activate(); }
  void Form_Resize() override { Frame.Form_Resize(); }
  void QueryClose() override { Frame.Close(); }
  bool FromTitleMenu() const;
};
