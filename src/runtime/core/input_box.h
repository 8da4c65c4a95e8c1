#pragma once

#include <string>

namespace rt {

// A modal box with a one-line edit field holding `default_text`, selected.
// Returns the text on OK, "" on Cancel or close. Timers and windows keep
// running while it is open. The text is one line that fits a profile value.
std::string InputBox(const std::string& prompt, const std::string& title, const std::string& default_text);

}  // namespace rt
