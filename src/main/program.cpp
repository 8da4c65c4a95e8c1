#include <iostream>

#include "main/startup.h"
#include "runtime/core/fatal_error.h"
#include "runtime/core/runtime.h"
#include "runtime/sdl/sdl_host.h"

int main(int argc, char**) {
  if (argc > 1) {
    std::cerr << "tank-battle: takes no arguments\n";
    return 2;
  }
  try {
    const auto host = rt::CreateSdlHost();
    return rt::RunProgram(*host, API定義::Main);
  } catch (const rt::FatalError& error) {
    std::cerr << "tank-battle: " << error.what() << '\n';
    return 1;
  }
}
