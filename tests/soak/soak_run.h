#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "soak/soak_stats.h"

// Plays one seed for `hours` of virtual time: the program is started again
// whenever it ends, on the same ranking file. Returns what broke, if anything.
std::optional<std::string> SoakSeed(std::uint64_t seed, double hours, SoakStats& stats);
