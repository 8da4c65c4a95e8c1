#include "runtime/core/form_registry.h"

#include <algorithm>

#include "runtime/core/form.h"

namespace rt {
namespace {

struct Registry {
  std::vector<Form*> forms;
  std::vector<Form*> modal;
  Form* active = nullptr;
};

// Never destroyed: forms that outlive the program's run unregister at exit.
Registry& Get() {
  static Registry& registry = *new Registry;
  return registry;
}

}  // namespace

void FormRegistry::Register(Form& form) { Get().forms.push_back(&form); }

void FormRegistry::Unregister(Form& form) {
  std::erase(Get().forms, &form);
  std::erase(Get().modal, &form);
  if (Get().active == &form) Get().active = nullptr;
}

const std::vector<Form*>& FormRegistry::All() { return Get().forms; }

// std::find, not std::ranges::find: the browser build's library lacks the latter.
bool FormRegistry::Contains(const Form& form) { return std::find(Get().forms.begin(), Get().forms.end(), &form) != Get().forms.end(); }

void FormRegistry::PushModal(Form& form) { Get().modal.push_back(&form); }

void FormRegistry::PopModal() {
  if (!Get().modal.empty()) Get().modal.pop_back();
}

bool FormRegistry::AcceptsInput(const Form& form) { return Get().modal.empty() || Get().modal.back() == &form; }

Form* FormRegistry::TopModal() { return Get().modal.empty() ? nullptr : Get().modal.back(); }

Form* FormRegistry::Active() { return Get().active; }

void FormRegistry::SetActive(Form* form) { Get().active = form; }

}  // namespace rt
