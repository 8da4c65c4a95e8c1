// The browser edition: the game on the web host, on the same logical clock
// as the desktop's, and "Play again" after it ended.
#include "main/program_reset.h"
#include "main/startup.h"
#include "program_calls.h"
#include "replay/state_json.h"
#include "runtime/core/logical_clock.h"
#include "runtime/core/observer.h"
#include "runtime/core/runtime.h"
#include "runtime/web/web_host.h"

namespace {

// Gives the page the game's state when it asks, where the state is whole
// and on the screen: after a pump. Asking wakes the program's wait, which
// sleeps on when no input came; a wait with a deadline ends in a pump, but
// one until input does not, so that one answers before it sleeps again.
// (The ranking needs no help to outlive the page: the save's fsync stores
// the browser's copy of its folder.)
class StateForThePage final : public rt::Observer, public rt::EventSource {
 public:
  explicit StateForThePage(rt::EventSource& page) : page_(page) {}

  void AfterDoEvents() override { AnswerIfAsked(); }

  std::int64_t Now() override { return page_.Now(); }
  void Poll(rt::EventSink& sink) override { page_.Poll(sink); }
  void WaitUntil(std::int64_t deadline) override {
    if (deadline == rt::kNoDeadline) AnswerIfAsked();
    page_.WaitUntil(deadline);
  }

 private:
  static void AnswerIfAsked() {
    if (tank_program_state_wanted()) tank_program_put_state(replay::StateJson(rt::Clock()).c_str());
  }

  rt::EventSource& page_;
};

}  // namespace

int main() {
  for (;;) {
    ResetProgram();
    const auto host = rt::CreateWebHost();
    StateForThePage page(*host);
    rt::LogicalClock clock(page, *host);
    tank_program_ended(rt::RunProgram(clock.Over(host->Parts()), API定義::Main, &page));
  }
}
