#pragma once

#include <filesystem>
#include <memory>

#include "runtime/core/picture_data.h"

namespace rt {

// A PNG (or any picture SDL_image reads) decoded to ARGB pixels. Throws
// FatalError naming the file when it cannot be read.
std::shared_ptr<const PictureData> ReadPictureFile(const std::filesystem::path& file);

}  // namespace rt
