#pragma once

#include <vector>

namespace rt {

class Form;

// Every form of the program, and which of them the modal loop lets take input.
class FormRegistry {
 public:
  static void Register(Form& form);
  static void Unregister(Form& form);
  static const std::vector<Form*>& All();
  static bool Contains(const Form& form);

  static void PushModal(Form& form);
  static void PopModal();
  // While a modal form is open, only it takes the mouse and close requests.
  static bool AcceptsInput(const Form& form);
  static Form* TopModal();  // none when no modal form is open

  // The form that was activated last and is still shown; none when none is.
  static Form* Active();
  static void SetActive(Form* form);
};

}  // namespace rt
