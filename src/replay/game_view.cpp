#include "replay/game_view.h"

#include "battle/main_frm.h"
#include "runtime/core/form_registry.h"

namespace replay {

rt::FormState WindowState(std::string_view name) {
  // Looked up rather than asked of the window's accessor, which would create it.
  for (const rt::Form* form : rt::FormRegistry::All()) {
    if (form->Name() == name) return form->State();
  }
  return rt::FormState::Unloaded;
}

std::string_view StateWord(rt::FormState state) {
  switch (state) {
    case rt::FormState::Shown: return "shown";
    case rt::FormState::Hidden: return "hidden";
    case rt::FormState::Unloaded: break;
  }
  return "unloaded";
}

const std::string* ShownBanner() {
  const MainFrm& frm = MainFrm::Instance();
  // The label's own switch: a window that goes away takes no banner down with it.
  if (!frm.TextLbl.Visible) return nullptr;
  return &frm.TextLbl.Caption.get();
}

}  // namespace replay
