#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/core/fatal_error.h"
#include "runtime/png/png_file.h"
#include "runtime/sdl/png_file.h"

namespace {

std::vector<std::filesystem::path> PngsIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".png") files.push_back(entry.path());
  }
  return files;
}

std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ErrorOf(const std::vector<std::uint8_t>& bytes) {
  try {
    rt::DecodePng(bytes, "broken.png");
  } catch (const rt::FatalError& error) {
    return error.what();
  }
  return "";
}

// Our reader and SDL_image agree on every pixel of every picture the game
// ships, and of fixtures that use each row filter and block type.
TEST(PngReader, ReadsWhatSdlImageReads) {
  std::vector<std::filesystem::path> files = PngsIn(TANK_ASSETS);
  const auto fixtures = PngsIn(TANK_FIXTURES "/png");
  files.insert(files.end(), fixtures.begin(), fixtures.end());
  ASSERT_GT(files.size(), 30u);
  for (const auto& file : files) {
    const auto ours = rt::ReadPngFile(file);
    const auto sdl = rt::ReadPictureFile(file);
    EXPECT_EQ(ours->width, sdl->width) << file;
    EXPECT_EQ(ours->height, sdl->height) << file;
    EXPECT_TRUE(ours->argb == sdl->argb) << file;
  }
}

TEST(PngReader, DamagedFilesAreNamedWithWhatIsWrong) {
  const std::vector<std::uint8_t> good = Bytes(TANK_ASSETS "/cursor.png");
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  std::vector<Case> cases;
  cases.push_back({"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "it is not a PNG file"});
  cases.push_back({"cut short", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}, "runs past the end"});
  std::vector<std::uint8_t> flipped = good;
  flipped[good.size() - 20] ^= 0x40;  // inside the pixel data
  cases.push_back({"a flipped bit", flipped, "IDAT chunk is damaged"});
  std::vector<std::uint8_t> palette = good;
  palette[25] = 3;  // colour type: palette, and the header's checksum no longer fits
  cases.push_back({"a changed header", palette, "IHDR chunk is damaged"});
  for (const Case& c : cases) {
    const std::string error = ErrorOf(c.bytes);
    EXPECT_NE(error.find("broken.png"), std::string::npos) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
  EXPECT_THROW(rt::ReadPngFile("/nonexistent/picture.png"), rt::FatalError);
}

}  // namespace
