#pragma once

#include <memory>

#include "runtime/core/host.h"

namespace rt {

// The windows as canvases in the page, the page's keys, mouse and game
// controllers, and the page's name dialog. One host for each run of the
// program: the window scale follows the browser window at each start.
std::unique_ptr<AllInOneHost> CreateWebHost();

// Where the page keeps "save.ini"; the page stores this folder in the browser.
inline constexpr const char* kWebDataFolder = "/tank-battle";

}  // namespace rt
