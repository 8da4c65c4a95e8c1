// The program as it ships, with a timing probe watching it: what the
// whole-program measurements read. Usage: tank-battle-probe LOG
#include <iostream>
#include <stdexcept>

#include "main/startup.h"
#include "platform/runtime.h"
#include "platform/sdl_backend.h"
#include "timing_probe.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tank-battle-probe LOG\n";
    return 2;
  }
  try {
    TimingProbe probe(argv[1]);
    const auto backend = rt::CreateSdlBackend();
    return rt::RunProgram(*backend, API定義::Main, &probe);
  } catch (const std::runtime_error& error) {  // a FatalError, or no log
    std::cerr << "tank-battle-probe: " << error.what() << '\n';
    return 1;
  }
}
