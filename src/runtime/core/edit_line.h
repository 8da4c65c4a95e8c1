#pragma once

#include <string>
#include <string_view>

namespace rt {

// The text of a one-line edit field whose caret stays at the end. It starts
// all selected, so that typing replaces it.
class EditLine {
 public:
  explicit EditLine(std::string text);

  const std::string& Text() const { return text_; }
  bool AllSelected() const { return selected_; }

  // Replaces the selection; the line never outgrows a profile value.
  void Type(std::string_view typed);
  // Deletes the selection, or else the last whole character.
  void Backspace();
  void Deselect() { selected_ = false; }

 private:
  std::string text_;
  bool selected_;
};

}  // namespace rt
