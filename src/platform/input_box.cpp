#include "platform/input_box.h"

#include "platform/backend.h"
#include "platform/runtime.h"
#include "platform/text_line.h"

namespace rt {

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& default_text) {
  Backend& backend = CurrentBackend();
  backend.OpenInputBox({prompt, title, default_text});
  if (Observer* observer = CurrentObserver()) observer->InputBoxOpened(prompt, title);
  for (;;) {
    DoEvents();
    if (auto answer = backend.TakeInputBoxAnswer()) {
      std::string text = OneLineText(*answer);
      if (Observer* observer = CurrentObserver()) observer->InputBoxAnswered(text);
      return text;
    }
    IdleUntil(kNoDeadline);
  }
}

}  // namespace rt
