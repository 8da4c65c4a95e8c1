#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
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
    const auto size = rt::ReadPngSize(file);
    EXPECT_EQ(size->width, sdl->width) << file;
    EXPECT_EQ(size->height, sdl->height) << file;
    EXPECT_TRUE(size->argb.empty()) << file;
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
  EXPECT_THROW(rt::ReadPngSize("/nonexistent/picture.png"), rt::FatalError);
}

// The size alone still refuses what is no PNG or has a damaged header.
TEST(PngReader, TheSizeAloneComesFromASoundHeader) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tank-png-size-test";
  std::filesystem::create_directories(folder);
  std::vector<std::uint8_t> header_damaged = Bytes(TANK_ASSETS "/cursor.png");
  header_damaged[20] ^= 0x01;  // the height, under the header's checksum
  const std::vector<std::pair<std::vector<std::uint8_t>, const char*>> cases{
      {{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "it is not a PNG file"},
      {header_damaged, "IHDR chunk is damaged"}};
  for (const auto& [bytes, message] : cases) {
    const std::filesystem::path file = folder / "broken.png";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    try {
      rt::ReadPngSize(file);
      ADD_FAILURE() << message;
    } catch (const rt::FatalError& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
