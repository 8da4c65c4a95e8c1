// A window draws only what changed since its last present; these check that
// what it then shows is, pixel for pixel, what drawing it whole shows.
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "game_fixture.h"
#include "main/startup.h"
#include "replay/schedule.h"
#include "replay/script.h"
#include "replay/trace.h"
#include "runtime/core/form.h"
#include "runtime/sdl/form_canvas.h"

namespace {

// The virtual host's windows, each also drawn as a real window draws it, on
// every present, at the given scales.
class PaintingWindows final : public rt::WindowHost {
 public:
  PaintingWindows(rt::VirtualHost& host, std::vector<int> scales) : host_(host), scales_(std::move(scales)) {}

  // Called after each present with the form's window as painted and as
  // drawn whole, and the areas the present changed.
  std::function<void(const rt::FormCanvas& painted, const rt::FormCanvas& whole,
                     const std::vector<rt::FormCanvas::Area>& areas)>
      check;

  int Scale() const override { return host_.Scale(); }
  void InitialPlacement(int width, int height, double& left, double& top) override {
    host_.InitialPlacement(width, height, left, top);
  }
  void WindowChanged(const rt::Form& form) override { host_.WindowChanged(form); }
  void SetTopmost(const rt::Form& form) override { host_.SetTopmost(form); }
  void SetRoundRegion(const rt::Form& form, int width, int height, int corner) override {
    host_.SetRoundRegion(form, width, height, corner);
  }

  void Present(const rt::Form& form, const rt::FormDamage& damage) override {
    host_.Present(form, damage);
    for (int scale : scales_) {
      Canvases& canvases = canvases_[{&form, scale}];
      if (!canvases.painted) {
        canvases.painted = std::make_unique<rt::FormCanvas>(form, scale);
        canvases.whole = std::make_unique<rt::FormCanvas>(form, scale);
      }
      const std::vector<rt::FormCanvas::Area> areas = canvases.painted->Paint(damage);
      canvases.whole->Draw();
      if (check) check(*canvases.painted, *canvases.whole, areas);
    }
  }

 private:
  struct Canvases {
    std::unique_ptr<rt::FormCanvas> painted, whole;
  };
  rt::VirtualHost& host_;
  std::vector<int> scales_;
  std::map<std::pair<const rt::Form*, int>, Canvases> canvases_;
};

std::string ReadReplay(const std::string& name) {
  std::ifstream file(std::string(TANK_REPLAYS) + "/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class RedrawTest : public GameTest {
 protected:
  // Plays a stored replay with its windows painted at these scales.
  void Replay(const std::string& name, PaintingWindows& windows) {
    const std::string fixture = std::string(TANK_REPLAYS) + "/" + name + ".ini";
    if (std::filesystem::exists(fixture)) std::filesystem::copy_file(fixture, Folder() / "save.ini");
    const replay::Script script = replay::ParseScript(ReadReplay(name + ".script"));
    host.SetSeed(script.seed);
    std::ostringstream ignored;
    replay::Trace trace(ignored, [this] { return host.StopReached(); });
    replay::Schedule(script, host, &trace);
    const rt::Host parts{host, windows, host, host};
    rt::RunProgram(parts, API定義::Main, &trace);
  }

  // Replays the game with its windows painted at scales 1, 2 and 3, and
  // compares each picture with the whole one after every present.
  void ExpectPaintedAsDrawnWhole(const std::string& name) {
    PaintingWindows windows(host, {1, 2, 3});
    int presents = 0, failures = 0;
    windows.check = [&](const rt::FormCanvas& painted, const rt::FormCanvas& whole, const auto&) {
      ++presents;
      const auto difference = painted.FirstDifference(whole);
      if (difference && ++failures <= 3) {
        ADD_FAILURE() << "present " << presents << " at " << rt::Clock() << " ms: first different pixel at "
                      << difference->first << ", " << difference->second;
      }
    };
    Replay(name, windows);
    EXPECT_GT(presents, 300);
    EXPECT_EQ(failures, 0);
  }
};

// A lost game, the name prompt, the ranking window and a restart.
TEST_F(RedrawTest, ALostGameAndARestartShowAsDrawnWhole) { ExpectPaintedAsDrawnWhole("rank_in_restart"); }

// Play with the arrow keys, a cleared stage and the game over.
TEST_F(RedrawTest, AClearedStageShowsAsDrawnWhole) { ExpectPaintedAsDrawnWhole("stage_clear_to_game_over"); }


TEST_F(RedrawTest, AShellStepRedrawsTheTwoCellsItTouches) {
  PaintingWindows windows(host, {1});
  std::vector<rt::FormCanvas::Area> last;
  windows.check = [&](const rt::FormCanvas&, const rt::FormCanvas&, const auto& areas) { last = areas; };
  const rt::Host parts{host, windows, host, host};
  rt::RunProgram(parts, [&] {
    MainFrm& frm = MainFrm::Instance();
    frm.Show();
    StartQuietGame(frm);
    ClearEnemies(frm);
    frm.TankData[0].X = 7;
    frm.TankData[0].Y = 14;
    frm.PlayerShotData[0] = {true, 7, 10, Direction::Up};
    frm.Timer1_Timer();
    rt::DoEvents();
    frm.Timer1_Timer();
    rt::DoEvents();
  });
  // The shell's image is smaller than a cell and moves by one: the areas lie
  // within the two cells of the step, 33 pixels square each.
  int pixels = 0;
  for (const auto& area : last) pixels += area.width * area.height;
  EXPECT_FALSE(last.empty());
  EXPECT_LE(pixels, 2 * 33 * 33);
}

}  // namespace
