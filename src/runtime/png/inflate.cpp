#include "runtime/png/inflate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace rt {
namespace {

struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}

  // `count` bits, first bit read lowest.
  unsigned Bits(int count) {
    while (held_ < count) {
      if (next_ == data_.size()) throw Damaged("the compressed data ends early");
      buffer_ |= static_cast<std::uint32_t>(data_[next_++]) << held_;
      held_ += 8;
    }
    const unsigned value = buffer_ & ((1u << count) - 1);
    buffer_ >>= count;
    held_ -= count;
    return value;
  }

  // The next `count` bits without taking them; past the end they read as 0.
  unsigned Peek(int count) {
    while (held_ < count && next_ < data_.size()) {
      buffer_ |= static_cast<std::uint32_t>(data_[next_++]) << held_;
      held_ += 8;
    }
    return buffer_ & ((1u << count) - 1);
  }
  void Drop(int count) {
    if (count > held_) throw Damaged("the compressed data ends early");
    buffer_ >>= count;
    held_ -= count;
  }

  // Stored blocks start on a byte.
  void SkipToByte() { Drop(held_ % 8); }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Bits(8)); }
  // The first byte not yet read, bits peeked ahead included.
  std::size_t Position() const { return next_ - static_cast<std::size_t>(held_ / 8); }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t next_ = 0;
  std::uint32_t buffer_ = 0;
  int held_ = 0;
};

constexpr int kMaxBits = 15;
// Codes this long or shorter are looked up in one step.
constexpr int kFastBits = 9;

// A canonical Huffman code: how many codes each length has, and the symbols
// in code order.
class Huffman {
 public:
  Huffman(const std::uint8_t* lengths, int count) {
    for (int s = 0; s < count; ++s) ++counts_[lengths[s]];
    counts_[0] = 0;
    std::array<int, kMaxBits + 2> offsets{};
    int left = 1;  // codes still free at the current length
    for (int len = 1; len <= kMaxBits; ++len) {
      left = left * 2 - counts_[len];
      if (left < 0) throw Damaged("a Huffman table is over-full");
      offsets[len + 1] = offsets[len] + counts_[len];
    }
    symbols_.resize(static_cast<std::size_t>(count));
    for (int s = 0; s < count; ++s) {
      if (lengths[s] != 0) symbols_[static_cast<std::size_t>(offsets[lengths[s]]++)] = static_cast<std::uint16_t>(s);
    }
    FillFastTable(lengths, count);
  }

  int Decode(BitReader& in) const {
    const unsigned entry = fast_[in.Peek(kFastBits)];
    if (entry == 0) return DecodeBitByBit(in);
    in.Drop(static_cast<int>(entry & 15));
    return static_cast<int>(entry >> 4);
  }

 private:
  // Each short code's symbol and length, at every index whose low bits are
  // the code as it arrives (first bit lowest); 0 where no short code fits.
  void FillFastTable(const std::uint8_t* lengths, int count) {
    std::array<unsigned, kMaxBits + 2> next_code{};
    unsigned code = 0;
    for (int len = 1; len <= kMaxBits; ++len) {
      code = (code + static_cast<unsigned>(len == 1 ? 0 : counts_[len - 1])) << 1;
      next_code[len] = code;
    }
    for (int s = 0; s < count; ++s) {
      const int len = lengths[s];
      if (len == 0) continue;
      const unsigned assigned = next_code[len]++;
      if (len > kFastBits) continue;
      unsigned reversed = 0;
      for (int bit = 0; bit < len; ++bit) reversed |= ((assigned >> bit) & 1u) << (len - 1 - bit);
      for (unsigned i = reversed; i < fast_.size(); i += 1u << len) {
        fast_[i] = static_cast<std::uint16_t>(s << 4 | len);
      }
    }
  }

  int DecodeBitByBit(BitReader& in) const {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= kMaxBits; ++len) {
      code |= static_cast<int>(in.Bits(1));
      const int count = counts_[len];
      if (code - first < count) return symbols_[static_cast<std::size_t>(index + code - first)];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    throw Damaged("a code is not in its Huffman table");
  }

  std::array<int, kMaxBits + 1> counts_{};
  std::vector<std::uint16_t> symbols_;
  std::array<std::uint16_t, 1u << kFastBits> fast_{};
};

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                            33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                            1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class Inflater {
 public:
  Inflater(std::span<const std::uint8_t> data, std::size_t max_size) : in_(data), out_(max_size) {}

  std::vector<std::uint8_t> Run() {
    bool last = false;
    while (!last) {
      last = in_.Bits(1) == 1;
      switch (in_.Bits(2)) {
        case 0: Stored(); break;
        case 1: Fixed(); break;
        case 2: Dynamic(); break;
        default: throw Damaged("a block has an unknown type");
      }
    }
    out_.resize(size_);
    return std::move(out_);
  }

  std::size_t Position() const { return in_.Position(); }

 private:
  void Room(std::size_t count) const {
    if (out_.size() - size_ < count) throw Damaged("the data is larger than the picture");
  }
  void Put(std::uint8_t byte) {
    Room(1);
    out_[size_++] = byte;
  }

  void Stored() {
    in_.SkipToByte();
    const unsigned length = in_.Byte() | in_.Byte() << 8;
    const unsigned complement = in_.Byte() | in_.Byte() << 8;
    if ((length ^ 0xFFFFu) != complement) throw Damaged("a stored block's length is damaged");
    for (unsigned i = 0; i < length; ++i) Put(in_.Byte());
  }

  void Fixed() {
    std::array<std::uint8_t, 288 + 30> lengths{};
    for (int s = 0; s < 288; ++s) lengths[static_cast<std::size_t>(s)] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    for (int s = 288; s < 288 + 30; ++s) lengths[static_cast<std::size_t>(s)] = 5;
    Codes(Huffman(lengths.data(), 288), Huffman(lengths.data() + 288, 30));
  }

  void Dynamic() {
    const int literals = static_cast<int>(in_.Bits(5)) + 257;
    const int distances = static_cast<int>(in_.Bits(5)) + 1;
    const int code_lengths = static_cast<int>(in_.Bits(4)) + 4;
    if (literals > 286 || distances > 30) throw Damaged("a block has too many codes");
    static constexpr std::array<int, 19> kOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> length_lengths{};
    for (int i = 0; i < code_lengths; ++i) {
      length_lengths[static_cast<std::size_t>(kOrder[static_cast<std::size_t>(i)])] = static_cast<std::uint8_t>(in_.Bits(3));
    }
    const Huffman length_code(length_lengths.data(), 19);
    std::array<std::uint8_t, 286 + 30> lengths{};
    int filled = 0;
    while (filled < literals + distances) {
      const int symbol = length_code.Decode(in_);
      if (symbol < 16) {
        lengths[static_cast<std::size_t>(filled++)] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      int repeat = 0;
      std::uint8_t value = 0;
      if (symbol == 16) {
        if (filled == 0) throw Damaged("a length repeats before the first");
        value = lengths[static_cast<std::size_t>(filled - 1)];
        repeat = 3 + static_cast<int>(in_.Bits(2));
      } else if (symbol == 17) {
        repeat = 3 + static_cast<int>(in_.Bits(3));
      } else {
        repeat = 11 + static_cast<int>(in_.Bits(7));
      }
      if (filled + repeat > literals + distances) throw Damaged("code lengths run past their table");
      while (repeat-- > 0) lengths[static_cast<std::size_t>(filled++)] = value;
    }
    if (lengths[256] == 0) throw Damaged("a block has no end code");
    Codes(Huffman(lengths.data(), literals), Huffman(lengths.data() + literals, distances));
  }

  void Codes(const Huffman& literal, const Huffman& distance) {
    for (;;) {
      const int symbol = literal.Decode(in_);
      if (symbol < 256) {
        Put(static_cast<std::uint8_t>(symbol));
        continue;
      }
      if (symbol == 256) return;
      const auto l = static_cast<std::size_t>(symbol - 257);
      if (l >= kLengthBase.size()) throw Damaged("a length code is out of range");
      const int length = kLengthBase[l] + static_cast<int>(in_.Bits(kLengthExtra[l]));
      const auto d = static_cast<std::size_t>(distance.Decode(in_));
      if (d >= kDistanceBase.size()) throw Damaged("a distance code is out of range");
      const auto back = static_cast<std::size_t>(kDistanceBase[d] + static_cast<int>(in_.Bits(kDistanceExtra[d])));
      if (back > size_) throw Damaged("a distance reaches before the start");
      const auto count = static_cast<std::size_t>(length);
      Room(count);
      std::uint8_t* to = out_.data() + size_;
      const std::uint8_t* from = to - back;
      if (back >= count) {
        std::memcpy(to, from, count);
      } else if (back == 1) {
        std::memset(to, *from, count);  // a run of one byte
      } else {
        for (std::size_t i = 0; i < count; ++i) to[i] = from[i];  // overlapping: repeats the last `back` bytes
      }
      size_ += count;
    }
  }

  BitReader in_;
  std::vector<std::uint8_t> out_;  // as large as the data may grow
  std::size_t size_ = 0;
};

std::uint32_t Adler32(const std::vector<std::uint8_t>& bytes) {
  constexpr std::uint32_t kModulus = 65521;
  // The sums cannot overflow 32 bits within this many bytes, so the
  // remainders are taken once a run instead of once a byte.
  constexpr std::size_t kRun = 5552;
  std::uint32_t a = 1, b = 0;
  for (std::size_t start = 0; start < bytes.size(); start += kRun) {
    const std::size_t end = std::min(bytes.size(), start + kRun);
    std::size_t i = start;
    // Eight bytes at a time, the same sums: b gains a eight times and each
    // byte as often as it is followed.
    for (; i + 8 <= end; i += 8) {
      const std::uint8_t* p = &bytes[i];
      b += 8 * a + 8u * p[0] + 7u * p[1] + 6u * p[2] + 5u * p[3] + 4u * p[4] + 3u * p[5] + 2u * p[6] + p[7];
      a += 0u + p[0] + p[1] + p[2] + p[3] + p[4] + p[5] + p[6] + p[7];
    }
    for (; i < end; ++i) {
      a += bytes[i];
      b += a;
    }
    a %= kModulus;
    b %= kModulus;
  }
  return b << 16 | a;
}

}  // namespace

InflateResult InflateZlib(std::span<const std::uint8_t> stream, std::size_t max_size) {
  if (stream.size() < 6) return {{}, "the compressed data is too short"};
  const unsigned cmf = stream[0], flg = stream[1];
  if ((cmf & 0x0F) != 8 || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20) != 0) {
    return {{}, "the compressed data has no zlib header"};
  }
  try {
    Inflater inflater(stream.subspan(2), max_size);
    std::vector<std::uint8_t> bytes = inflater.Run();
    const std::size_t end = 2 + inflater.Position();
    if (stream.size() < end + 4) return {{}, "the compressed data has no checksum"};
    const std::uint32_t stored = static_cast<std::uint32_t>(stream[end]) << 24 | static_cast<std::uint32_t>(stream[end + 1]) << 16 |
                                 static_cast<std::uint32_t>(stream[end + 2]) << 8 | stream[end + 3];
    if (stored != Adler32(bytes)) return {{}, "the compressed data fails its checksum"};
    return {std::move(bytes), std::nullopt};
  } catch (const Damaged& damaged) {
    return {{}, damaged.what()};
  }
}

}  // namespace rt
