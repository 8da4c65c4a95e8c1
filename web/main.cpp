// The browser edition: the game on the web host, and "Play again" after it
// ended.
#include <string>

#include "main/program_reset.h"
#include "main/startup.h"
#include "program_calls.h"
#include "replay/state_json.h"
#include "runtime/core/observer.h"
#include "runtime/core/runtime.h"
#include "runtime/web/web_host.h"

namespace {

// Keeps the ranking in the browser after each save, and gives the page the
// game's state when it asks, between two pumps, where the state is whole.
class PageObserver final : public rt::Observer {
 public:
  void AfterDoEvents() override {
    if (tank_program_state_wanted()) tank_program_put_state(replay::StateJson(rt::Clock()).c_str());
  }
  void FileSaved(const std::string& what, bool ok) override {
    if (what == "ranking" && ok) tank_program_store_ranking();
  }
};

}  // namespace

int main() {
  for (;;) {
    ResetProgram();
    PageObserver observer;
    const auto host = rt::CreateWebHost();
    tank_program_ended(rt::RunProgram(*host, API定義::Main, &observer));
  }
}
