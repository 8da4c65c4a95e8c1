#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "runtime/core/picture_data.h"

namespace rt {

// The game's pictures are 8-bit RGB or RGBA PNGs, not interlaced; this reads
// those without any library, so hosts without SDL (the browser, the replay
// runner) decode them the same way. Throws FatalError naming the file and
// what is wrong with it.
std::shared_ptr<const PictureData> DecodePng(std::span<const std::uint8_t> bytes, const std::filesystem::path& file);
std::shared_ptr<const PictureData> ReadPngFile(const std::filesystem::path& file);
// Only the picture's size, from its header, and no pixels: for a host that
// never draws (the replay runner), which then starts without decoding any.
std::shared_ptr<const PictureData> ReadPngSize(const std::filesystem::path& file);

}  // namespace rt
