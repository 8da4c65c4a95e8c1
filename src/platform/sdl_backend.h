#pragma once

#include <memory>

#include "platform/backend.h"

namespace rt {

// Real windows on SDL2. Throws FatalError when there is no display.
std::unique_ptr<Backend> CreateSdlBackend();

}  // namespace rt
