#include <iostream>

#include "main/startup.h"
#include "platform/fatal_error.h"
#include "platform/runtime.h"
#include "platform/sdl_backend.h"

int main(int argc, char**) {
  if (argc > 1) {
    std::cerr << "tank-battle: takes no arguments\n";
    return 2;
  }
  try {
    const auto backend = rt::CreateSdlBackend();
    return rt::RunProgram(*backend, API定義::Main);
  } catch (const rt::FatalError& error) {
    std::cerr << "tank-battle: " << error.what() << '\n';
    return 1;
  }
}
