#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rt {

// What went wrong with a compressed stream; empty when it decoded.
struct InflateResult {
  std::vector<std::uint8_t> bytes;
  std::optional<std::string> error;
};

// Decodes a zlib stream (a deflate stream with its header and checksum).
// Stops with an error past `max_size` bytes, so a damaged file cannot make
// it allocate without bound.
InflateResult InflateZlib(std::span<const std::uint8_t> stream, std::size_t max_size);

}  // namespace rt
