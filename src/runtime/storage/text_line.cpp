#include "runtime/storage/text_line.h"

namespace rt {

std::string OneLineText(std::string_view text, std::size_t max_bytes) {
  std::string line;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) continue;
    line.push_back(static_cast<char>(c));
  }
  if (line.size() > max_bytes) {
    std::size_t cut = max_bytes;
    // Step back over continuation bytes so no character is split.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    line.resize(cut);
  }
  return line;
}

}  // namespace rt
