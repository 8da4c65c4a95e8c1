#include "soak/random_player.h"

#include <algorithm>
#include <cstdlib>

#include "api/module_state.h"
#include "battle/main_frm.h"
#include "replay/game_view.h"
#include "runtime/core/key_state.h"
#include "soak/random_names.h"

namespace {

// Where the mouse goes, in twips of each window.
constexpr float kReStartX = 1200, kEndX = 4700, kButtonY = 5900;
constexpr float kDialogCloseX = 6950, kDialogCloseY = 160;
constexpr float kGameCloseX = 9600, kGameCloseY = 100;
constexpr float kBetweenButtonsX = 3000;

int KeyOf(Direction direction) {
  switch (direction) {
    case Direction::Up: return rt::VK_UP;
    case Direction::Down: return rt::VK_DOWN;
    case Direction::Left: return rt::VK_LEFT;
    case Direction::Right: return rt::VK_RIGHT;
    case Direction::None: break;
  }
  return rt::VK_SPACE;
}

}  // namespace

void RandomPlayer::Start() {
  host_.CallAt(Between(100, 500), [this] { Act(); });
}

void RandomPlayer::AnswerNamePrompt() {
  const std::int64_t when = host_.Now() + Between(300, 8000);
  host_.InputAt(when, OneIn(10) ? std::string() : RandomName(random_));
}

void RandomPlayer::Act() {
  std::int64_t pause = 0;
  if (host_.InputBoxOpen()) {
    pause = 500;  // the answer is on its way
  } else if (replay::WindowState("Dialog") == rt::FormState::Shown) {
    pause = RankingWindow();
  } else if (MainFrm::Instance().OpeningImg.Visible) {
    pause = TitleMenu();
  } else {
    pause = Play();
  }
  host_.CallAt(host_.Now() + pause, [this] { Act(); });
}

std::int64_t RandomPlayer::TitleMenu() {
  static constexpr int kKeys[] = {rt::VK_SPACE, rt::VK_UP, rt::VK_DOWN};
  // Mostly into a game; now and then the ranking, rarely the end.
  switch (API定義::MenuSelect) {
    case 0: Press(kKeys[Pick({18, 1, 2})]); break;
    case 1: Press(kKeys[Pick({4, 3, 3})]); break;
    default: Press(kKeys[Pick({1, 3, 0})]); break;
  }
  return Between(50, 600);
}

std::int64_t RandomPlayer::RankingWindow() {
  // A while to read it; the enemies move on meanwhile after a game over.
  if (!OneIn(4)) return Between(200, 1500);
  if (API定義::MenuSelect == 1) {
    switch (Pick({15, 4, 1})) {
      case 0: Click("Dialog", kEndX, kButtonY); break;  // reads "Close" here
      case 1: Click("Dialog", kDialogCloseX, kDialogCloseY); break;
      default: SlideOff(kEndX); break;
    }
  } else {
    switch (Pick({80, 8, 7, 5})) {
      case 0: Click("Dialog", kReStartX, kButtonY); break;
      case 1: Click("Dialog", kEndX, kButtonY); break;
      case 2: Click("Dialog", kDialogCloseX, kDialogCloseY); break;
      default: SlideOff(OneIn(2) ? kReStartX : kEndX); break;
    }
  }
  return Between(200, 1500);
}

std::int64_t RandomPlayer::Play() {
  if (OneIn(20000)) {
    Click("MainFrm", kGameCloseX, kGameCloseY);
  } else {
    Press(OneIn(2) ? AimedKey() : AnyKey());
    if (OneIn(10)) Press(AnyKey());  // two at once: the poll order decides
  }
  return 20 + std::min(1500, static_cast<int>(std::exponential_distribution<double>(1.0 / 150)(random_)));
}

// Lines up with the nearest enemy, turns to it and fires.
int RandomPlayer::AimedKey() {
  const MainFrm& frm = MainFrm::Instance();
  const TankRow& player = frm.TankData[0];
  const TankRow* target = nullptr;
  int best = 0;
  for (int row = 1; row < kCountedTankRows; ++row) {
    const TankRow& enemy = frm.TankData[static_cast<std::size_t>(row)];
    const int distance = std::abs(enemy.X - player.X) + std::abs(enemy.Y - player.Y);
    if (enemy.flag == 1 && (!target || distance < best)) {
      target = &enemy;
      best = distance;
    }
  }
  if (player.flag != 1 || !target) return AnyKey();
  const int dx = target->X - player.X, dy = target->Y - player.Y;
  if (dx == 0 || dy == 0) {
    const Direction toward =
        dx == 0 ? (dy < 0 ? Direction::Up : Direction::Down) : (dx < 0 ? Direction::Left : Direction::Right);
    return player.facing == toward ? rt::VK_SPACE : KeyOf(toward);
  }
  if (std::abs(dx) <= std::abs(dy)) return dx < 0 ? rt::VK_LEFT : rt::VK_RIGHT;
  return dy < 0 ? rt::VK_UP : rt::VK_DOWN;
}

int RandomPlayer::AnyKey() {
  static constexpr int kKeys[] = {rt::VK_SPACE, rt::VK_UP, rt::VK_DOWN, rt::VK_LEFT, rt::VK_RIGHT};
  return kKeys[Pick({6, 3, 3, 3, 3})];
}

// Down now and up a moment later; a tap shorter than the poll goes unseen.
void RandomPlayer::Press(int vk) {
  const std::int64_t now = host_.Now();
  host_.KeyDownAt(now, vk);
  host_.KeyUpAt(now + Between(10, 300), vk);
}

void RandomPlayer::Click(const std::string& form, float x, float y) { host_.ClickAt(host_.Now(), form, x, y); }

void RandomPlayer::SlideOff(float x) {
  const std::int64_t now = host_.Now();
  host_.MouseAt(now, rt::VirtualHost::MouseAction::Down, rt::vbLeftButton, "Dialog", x, kButtonY);
  host_.MouseAt(now + Between(50, 500), rt::VirtualHost::MouseAction::Up, rt::vbLeftButton, "Dialog",
                   kBetweenButtonsX, kButtonY);
}

int RandomPlayer::Pick(std::initializer_list<double> weights) {
  return std::discrete_distribution<int>(weights)(random_);
}
