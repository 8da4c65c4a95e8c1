#include "runtime/core/caption_lines.h"

namespace rt {

std::vector<std::string> CaptionLines(const std::string& caption) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') ++i;
    } else {
      line.push_back(c);
    }
  }
  lines.push_back(line);
  return lines;
}

}  // namespace rt
