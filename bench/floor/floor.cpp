// The floor that the whole-program measurements compare with: a bare SDL
// program with a window of the game window's size and scale that sleeps in
// SDL_WaitEventTimeout until the game's own next deadline, and draws one
// whole frame (a fill) for each key on the title and each shell tick in
// play. On the title it waits for input alone; Space starts play after the
// two seconds of the stage banner: a main-loop pass every 51 ms, a shell
// tick every 100 ms and an enemy tick every second.
// Usage: tank-battle-floor LOG   (the "start" and "present" lines of the probe's log)
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <stdexcept>

#include "../probe/event_log.h"
#include "runtime/core/window_scale.h"

namespace {

constexpr int kWidth = 657, kHeight = 524;  // the game window, in pixels at scale 1
constexpr std::uint32_t kNever = UINT32_MAX;

struct Deadline {
  std::uint32_t at;
  std::uint32_t period;
};

class Floor {
 public:
  explicit Floor(EventLog& log) : log_(log) {
    SDL_Rect screen{0, 0, kWidth, kHeight};
    SDL_GetDisplayUsableBounds(0, &screen);
    const int scale = rt::ScaleToFit(screen.w, screen.h, kWidth, kHeight);
    window_ = SDL_CreateWindow("Tank Battle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * scale,
                               kHeight * scale, SDL_WINDOW_BORDERLESS);
    if (!window_) throw std::runtime_error(SDL_GetError());
    Frame();
  }
  ~Floor() { SDL_DestroyWindow(window_); }

  void Run() {
    for (;;) {
      const std::uint32_t next = std::min({pass_.at, shell_.at, enemy_.at, banner_end_});
      const std::uint32_t now = SDL_GetTicks();
      SDL_Event event;
      const int timeout = next == kNever ? -1 : static_cast<int>(next > now ? next - now : 0);
      if (SDL_WaitEventTimeout(&event, timeout)) {
        do Handle(event);
        while (SDL_PollEvent(&event));
      }
      Tick(SDL_GetTicks());
    }
  }

 private:
  void Handle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat || playing_) return;
    if (event.key.keysym.sym == SDLK_SPACE) {
      playing_ = true;
      banner_end_ = SDL_GetTicks() + 2001;
    }
    Frame();
  }

  void Tick(std::uint32_t now) {
    if (banner_end_ != kNever && now >= banner_end_) {
      banner_end_ = kNever;
      pass_ = {now + 51, 51};
      shell_ = {now + 100, 100};
      enemy_ = {now + 1000, 1000};
    }
    const auto due = [now](Deadline& deadline) {
      if (deadline.at == kNever || now < deadline.at) return false;
      deadline.at = std::max(deadline.at + deadline.period, now + 1);
      return true;
    };
    due(pass_);
    due(enemy_);
    if (due(shell_)) Frame();
  }

  void Frame() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    colour_ = (colour_ + 1) & 0xFF;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, static_cast<Uint8>(colour_), 0));
    SDL_UpdateWindowSurface(window_);
    log_.Write("present %.1f MainFrm %u", log_.Now(), SDL_GetTicks());
  }

  EventLog& log_;
  SDL_Window* window_;
  bool playing_ = false;
  std::uint32_t banner_end_ = kNever;
  Deadline pass_{kNever, 0}, shell_{kNever, 0}, enemy_{kNever, 0};
  int colour_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tank-battle-floor LOG\n";
    return 2;
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << "tank-battle-floor: " << SDL_GetError() << '\n';
    return 1;
  }
  try {
    EventLog log(argv[1]);
    Floor floor(log);
    floor.Run();
  } catch (const std::runtime_error& error) {
    std::cerr << "tank-battle-floor: " << error.what() << '\n';
    SDL_Quit();
    return 1;
  }
}
