#include "soak/random_names.h"

#include <array>

namespace {

constexpr std::array<const char*, 12> kWords{"Ann", "Bob",       "Pell", "UnKnown", "たろう", "戦車隊長",
                                             "ﾀﾝｸ", "山田 花子", "Zoë",  "🚀",       "x",      "Ω≈ç√"};

}  // namespace

std::string RandomName(std::mt19937_64& random) {
  auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const std::string word = kWords[below(kWords.size())];
  switch (below(7)) {
    case 0: return word;
    case 1: {
      constexpr std::array<const char*, 3> kQuotes{"\"", "'", "\"'"};
      const std::string quote = kQuotes[below(kQuotes.size())];
      return below(2) ? quote + word + quote : "O'" + word + "\"";
    }
    case 2: return "  " + word + " \t";
    case 3: {
      constexpr std::array<const char*, 5> kPunctuation{"; ", "=", "[", "]", "\\"};
      return kPunctuation[below(kPunctuation.size())] + word + kPunctuation[below(kPunctuation.size())] + word;
    }
    case 4: return word + (below(2) ? "\r\n" : "\x01\x7f") + word;
    case 5: {
      std::string name;
      const std::size_t length = 300 + below(1800);
      while (name.size() < length) name += word;
      return name;
    }
    default: return "";
  }
}
