#include "runtime/core/edit_line.h"

#include "runtime/storage/text_line.h"

namespace rt {

EditLine::EditLine(std::string text) : text_(std::move(text)), selected_(!text_.empty()) {}

void EditLine::Type(std::string_view typed) {
  if (selected_) text_.clear();
  selected_ = false;
  text_ = OneLineText(text_ + std::string(typed));
}

void EditLine::Backspace() {
  if (selected_) {
    text_.clear();
    selected_ = false;
    return;
  }
  while (!text_.empty() && (static_cast<unsigned char>(text_.back()) & 0xC0) == 0x80) text_.pop_back();
  if (!text_.empty()) text_.pop_back();
}

}  // namespace rt
