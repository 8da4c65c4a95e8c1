#include "main/options.h"

#include <array>
#include <utility>

namespace {

constexpr std::string_view kTakes = "it takes --help, --version, or any of --record FILE, --trace FILE, --play FILE";

}  // namespace

std::variant<Options, std::string> ParseOptions(std::span<const std::string_view> arguments) {
  Options options;
  if (arguments.size() == 1 && arguments[0] == "--help") options.info = Options::Info::Help;
  if (arguments.size() == 1 && arguments[0] == "--version") options.info = Options::Info::Version;
  if (options.info != Options::Info::None) return options;
  // After --help or --version, what follows is the unexpected one.
  if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "--version")) {
    return "unexpected argument \"" + std::string(arguments[1]) + "\"; " + std::string(kTakes);
  }

  const std::array<std::pair<std::string_view, std::optional<std::string>*>, 3> with_file{
      {{"--record", &options.record}, {"--trace", &options.trace}, {"--play", &options.play}}};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    std::optional<std::string>* file = nullptr;
    for (const auto& [name, slot] : with_file) {
      if (argument == name) file = slot;
    }
    if (!file) return "unexpected argument \"" + std::string(argument) + "\"; " + std::string(kTakes);
    if (*file) return std::string(argument) + " is given twice; " + std::string(kTakes);
    if (i + 1 == arguments.size()) return std::string(argument) + " needs a file; " + std::string(kTakes);
    *file = std::string(arguments[++i]);
  }
  return options;
}
