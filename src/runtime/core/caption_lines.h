#pragma once

#include <string>
#include <vector>

namespace rt {

// A label's caption as the lines it shows: CR, LF and CR LF each end a line.
std::vector<std::string> CaptionLines(const std::string& caption);

}  // namespace rt
