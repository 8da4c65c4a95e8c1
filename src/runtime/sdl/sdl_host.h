#pragma once

#include <memory>

#include "runtime/core/host.h"

namespace rt {

// Real windows on SDL2. Throws FatalError when there is no display.
std::unique_ptr<AllInOneHost> CreateSdlHost();

}  // namespace rt
