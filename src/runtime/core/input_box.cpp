#include "runtime/core/input_box.h"

#include "runtime/core/host.h"
#include "runtime/core/runtime.h"
#include "runtime/storage/text_line.h"

namespace rt {

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& default_text) {
  DialogHost& dialogs = CurrentHost().dialogs;
  dialogs.OpenInputBox({prompt, title, default_text});
  if (Observer* observer = CurrentObserver()) observer->InputBoxOpened(prompt, title);
  for (;;) {
    DoEvents();
    if (auto answer = dialogs.TakeInputBoxAnswer()) {
      std::string text = OneLineText(*answer);
      if (Observer* observer = CurrentObserver()) observer->InputBoxAnswered(text);
      return text;
    }
    IdleUntil(kNoDeadline);
  }
}

}  // namespace rt
