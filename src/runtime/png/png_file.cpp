#include "runtime/png/png_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/fatal_error.h"
#include "runtime/png/inflate.h"

namespace rt {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Larger than any picture of the game by far, small enough to allocate.
constexpr std::uint32_t kMaxSide = 8192;

std::uint32_t BigEndian(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const std::uint8_t byte : bytes) c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

struct Header {
  std::uint32_t width = 0, height = 0;
  int channels = 0;  // 3: RGB, 4: RGBA
};

int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes one row's filter in place; `previous` is the row above, already
// undone, or all zeros for the first row. False for an unknown filter.
bool UnfilterRow(std::uint8_t filter, std::uint8_t* pixels, const std::uint8_t* previous, std::size_t stride,
                 std::size_t bpp) {
  switch (filter) {
    case 0: return true;
    case 1:
      for (std::size_t i = bpp; i < stride; ++i) pixels[i] = static_cast<std::uint8_t>(pixels[i] + pixels[i - bpp]);
      return true;
    case 2:
      for (std::size_t i = 0; i < stride; ++i) pixels[i] = static_cast<std::uint8_t>(pixels[i] + previous[i]);
      return true;
    case 3:
      for (std::size_t i = 0; i < stride; ++i) {
        const int left = i >= bpp ? pixels[i - bpp] : 0;
        pixels[i] = static_cast<std::uint8_t>(pixels[i] + (left + previous[i]) / 2);
      }
      return true;
    case 4:
      for (std::size_t i = 0; i < stride; ++i) {
        const int left = i >= bpp ? pixels[i - bpp] : 0;
        const int up_left = i >= bpp ? previous[i - bpp] : 0;
        pixels[i] = static_cast<std::uint8_t>(pixels[i] + Paeth(left, previous[i], up_left));
      }
      return true;
    default: return false;
  }
}

// Undoes each row's filter in place; returns false on an unknown filter.
bool Unfilter(std::vector<std::uint8_t>& data, const Header& header) {
  const std::size_t bpp = static_cast<std::size_t>(header.channels);
  const std::size_t stride = header.width * bpp;
  const std::vector<std::uint8_t> zeros(stride, 0);
  const std::uint8_t* previous = zeros.data();
  for (std::uint32_t y = 0; y < header.height; ++y) {
    std::uint8_t* row = &data[y * (stride + 1)];
    if (!UnfilterRow(row[0], row + 1, previous, stride, bpp)) return false;
    previous = row + 1;
  }
  return true;
}

// One row of RGB or RGBA bytes as ARGB pixels; RGB is opaque.
template <int kChannels>
void ToArgb(const std::uint8_t* row, std::uint32_t width, std::uint32_t* argb) {
  for (std::uint32_t x = 0; x < width; ++x, row += kChannels) {
    const std::uint32_t alpha = kChannels == 4 ? row[3] : 0xFF;
    argb[x] = alpha << 24 | static_cast<std::uint32_t>(row[0]) << 16 | static_cast<std::uint32_t>(row[1]) << 8 | row[2];
  }
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw FatalError("cannot read the picture " + file.string() + ": it cannot be opened");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    throw FatalError("cannot read the picture " + file.string() + ": reading it failed");
  }
  return bytes;
}

class Decoder {
 public:
  Decoder(std::span<const std::uint8_t> bytes, const std::filesystem::path& file) : bytes_(bytes), file_(file) {}

  std::shared_ptr<const PictureData> Run() {
    CheckSignature();
    std::optional<Header> header;
    std::vector<std::uint8_t> compressed;
    std::size_t at = kSignature.size();
    for (;;) {
      if (bytes_.size() - at < 12) Fail("it ends before its last chunk");
      const std::uint32_t length = BigEndian(&bytes_[at]);
      if (length > bytes_.size() - at - 12) Fail("a chunk runs past the end of the file");
      const auto typed = bytes_.subspan(at + 4, length + 4);
      const std::string_view type(reinterpret_cast<const char*>(typed.data()), 4);
      const auto data = typed.subspan(4);
      if (Crc32(typed) != BigEndian(&bytes_[at + 8 + length])) Fail("its " + std::string(type) + " chunk is damaged");
      at += 12 + length;
      if (type == "IHDR") {
        header = ReadHeader(data);
      } else if (type == "IDAT") {
        if (!header) Fail("its pixels come before its header");
        compressed.insert(compressed.end(), data.begin(), data.end());
      } else if (type == "IEND") {
        break;
      } else if (!(type[0] & 0x20)) {
        Fail("it has a chunk this reader does not know: " + std::string(type));
      }
    }
    if (!header) Fail("it has no header");
    return Pixels(*header, compressed);
  }

  // The header comes first in every PNG file.
  std::shared_ptr<const PictureData> Size() {
    CheckSignature();
    constexpr std::size_t at = kSignature.size();
    if (bytes_.size() < at + 12 + 13 || BigEndian(&bytes_[at]) != 13) Fail("it has no header");
    const auto typed = bytes_.subspan(at + 4, 4 + 13);
    if (std::string_view(reinterpret_cast<const char*>(typed.data()), 4) != "IHDR") Fail("it has no header");
    if (Crc32(typed) != BigEndian(&bytes_[at + 8 + 13])) Fail("its IHDR chunk is damaged");
    const Header header = ReadHeader(typed.subspan(4));
    auto picture = std::make_shared<PictureData>();
    picture->width = static_cast<int>(header.width);
    picture->height = static_cast<int>(header.height);
    return picture;
  }

 private:
  void CheckSignature() const {
    if (bytes_.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes_.begin())) {
      Fail("it is not a PNG file");
    }
  }

  [[noreturn]] void Fail(const std::string& why) const {
    throw FatalError("cannot read the picture " + file_.string() + ": " + why);
  }

  Header ReadHeader(std::span<const std::uint8_t> data) const {
    if (data.size() != 13) Fail("its header is damaged");
    Header header{BigEndian(&data[0]), BigEndian(&data[4]), 0};
    if (header.width == 0 || header.height == 0 || header.width > kMaxSide || header.height > kMaxSide) {
      Fail("its size is out of range");
    }
    const int depth = data[8], colour = data[9], interlace = data[12];
    if (depth != 8 || (colour != 2 && colour != 6) || data[10] != 0 || data[11] != 0 || interlace != 0) {
      Fail("only 8-bit RGB or RGBA pictures without interlacing are read");
    }
    header.channels = colour == 6 ? 4 : 3;
    return header;
  }

  std::shared_ptr<const PictureData> Pixels(const Header& header, const std::vector<std::uint8_t>& compressed) const {
    const std::size_t stride = header.width * static_cast<std::size_t>(header.channels);
    const std::size_t expected = header.height * (stride + 1);
    InflateResult inflated = InflateZlib(compressed, expected);
    if (inflated.error) Fail(*inflated.error);
    if (inflated.bytes.size() != expected) Fail("its pixel data has the wrong size");
    if (!Unfilter(inflated.bytes, header)) Fail("a row has an unknown filter");
    auto picture = std::make_shared<PictureData>();
    picture->width = static_cast<int>(header.width);
    picture->height = static_cast<int>(header.height);
    picture->argb.resize(static_cast<std::size_t>(header.width) * header.height);
    for (std::uint32_t y = 0; y < header.height; ++y) {
      const std::uint8_t* row = &inflated.bytes[y * (stride + 1) + 1];
      std::uint32_t* argb = &picture->argb[static_cast<std::size_t>(y) * header.width];
      if (header.channels == 4) {
        ToArgb<4>(row, header.width, argb);
      } else {
        ToArgb<3>(row, header.width, argb);
      }
    }
    return picture;
  }

  std::span<const std::uint8_t> bytes_;
  const std::filesystem::path& file_;
};

}  // namespace

std::shared_ptr<const PictureData> DecodePng(std::span<const std::uint8_t> bytes, const std::filesystem::path& file) {
  return Decoder(bytes, file).Run();
}

std::shared_ptr<const PictureData> ReadPngFile(const std::filesystem::path& file) { return DecodePng(FileBytes(file), file); }

std::shared_ptr<const PictureData> ReadPngSize(const std::filesystem::path& file) {
  return Decoder(FileBytes(file), file).Size();
}

}  // namespace rt
