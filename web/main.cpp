// The browser edition: the game on the web host, and "Play again" after it
// ended.
#include "main/program_reset.h"
#include "main/startup.h"
#include "program_calls.h"
#include "replay/state_json.h"
#include "runtime/core/observer.h"
#include "runtime/core/runtime.h"
#include "runtime/web/web_host.h"

namespace {

// Gives the page the game's state when it asks, between two pumps, where
// the state is whole. (The ranking needs no help to outlive the page: the
// save's fsync stores the browser's copy of its folder.)
class StateForThePage final : public rt::Observer {
 public:
  void AfterDoEvents() override {
    if (tank_program_state_wanted()) tank_program_put_state(replay::StateJson(rt::Clock()).c_str());
  }
};

}  // namespace

int main() {
  for (;;) {
    ResetProgram();
    StateForThePage observer;
    const auto host = rt::CreateWebHost();
    tank_program_ended(rt::RunProgram(*host, API定義::Main, &observer));
  }
}
