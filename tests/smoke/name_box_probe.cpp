// The name box alone on the desktop, so that a script can drive it without
// first losing a whole game. Prints the answer.
#include <iostream>

#include "runtime/core/fatal_error.h"
#include "runtime/core/input_box.h"
#include "runtime/core/runtime.h"
#include "runtime/sdl/sdl_host.h"

int main() {
  try {
    const auto host = rt::CreateSdlHost();
    return rt::RunProgram(*host, [] { std::cout << rt::InputBox("What's your Name?", "Rank In!", "UnKnown") << '\n'; });
  } catch (const rt::FatalError& error) {
    std::cerr << "name_box_probe: " << error.what() << '\n';
    return 1;
  }
}
