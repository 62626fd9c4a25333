#include "pictures/bmp_reader.h"

#include <algorithm>

#include "pictures/bmp_header.h"
#include "pictures/byte_reader.h"
#include "pictures/picture_limits.h"
#include "platform/exceptions.h"

namespace pictures {
namespace {

using platform::Color;

constexpr std::uint32_t kUncompressed = 0;

bool isSupportedDepth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

void requireSupported(const BmpHeader& header) {
  if (header.compression != kUncompressed || !isSupportedDepth(header.bitsPerPixel) ||
      !fitsPictureLimits(header.width, header.height))
    throw platform::EInvalidGraphic("Bitmap image is not valid");
}

// The colour table as stored; a table for 8 or fewer bits is padded with black to the full
// 2^bits entries so that every index is a valid lookup.
std::vector<Color> readColorTable(ByteReader& reader, const BmpHeader& header) {
  const auto stored = reader.take(header.colorTableEntries * header.colorEntrySize);
  if (header.bitsPerPixel > 8) return {};
  std::vector<Color> table(std::size_t{1} << header.bitsPerPixel, platform::clBlack);
  const std::size_t kept = std::min<std::size_t>(table.size(), header.colorTableEntries);
  for (std::size_t i = 0; i < kept; ++i) {
    const std::uint8_t* entry = stored.data() + i * header.colorEntrySize;
    table[i] = platform::rgb(entry[2], entry[1], entry[0]);
  }
  return table;
}

std::uint8_t expandFiveBits(unsigned value) {
  return static_cast<std::uint8_t>((value << 3) | (value >> 2));
}

Color indexedPixel(const std::uint8_t* row, int x, int bits, const std::vector<Color>& table) {
  const int bitOffset = x * bits;
  const int shift = 8 - bits - bitOffset % 8;
  return table[(row[bitOffset / 8] >> shift) & ((1 << bits) - 1)];
}

Color directPixel(const std::uint8_t* row, int x, int bits) {
  if (bits == 16) {
    const unsigned v = row[2 * x] | (row[2 * x + 1] << 8);
    return platform::rgb(expandFiveBits((v >> 10) & 31), expandFiveBits((v >> 5) & 31),
                         expandFiveBits(v & 31));
  }
  const std::uint8_t* p = row + static_cast<std::size_t>(x) * (bits / 8);
  return platform::rgb(p[2], p[1], p[0]);
}

void convertRow(const std::uint8_t* row, const BmpImage& image, Color* out) {
  const int bits = image.bitsPerPixel;
  for (int x = 0; x < image.width; ++x)
    out[x] = bits <= 8 ? indexedPixel(row, x, bits, image.palette) : directPixel(row, x, bits);
}

void convertRows(std::span<const std::uint8_t> rows, std::size_t stride, bool topDown,
                 BmpImage& image) {
  std::vector<std::uint8_t> padded(stride);  // a row that the payload holds only in part
  for (int stored = 0; stored < image.height; ++stored) {
    const std::size_t start = static_cast<std::size_t>(stored) * stride;
    const std::uint8_t* source = rows.data() + start;
    if (start + stride > rows.size()) {
      std::fill(padded.begin(), padded.end(), std::uint8_t{0});
      if (start < rows.size()) std::copy(rows.begin() + start, rows.end(), padded.begin());
      source = padded.data();
    }
    const int y = topDown ? stored : image.height - 1 - stored;
    convertRow(source, image, image.pixels.data() + static_cast<std::size_t>(y) * image.width);
  }
}

}  // namespace

BmpImage readBmp(std::span<const std::uint8_t> payload) {
  ByteReader reader(payload);
  const BmpHeader header = readBmpHeader(reader);
  requireSupported(header);

  BmpImage image;
  image.width = static_cast<int>(header.width);
  image.height = static_cast<int>(header.height);
  image.bitsPerPixel = header.bitsPerPixel;
  image.palette = readColorTable(reader, header);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);

  const auto stride = static_cast<std::size_t>(
      bmpRowStride(static_cast<std::uint64_t>(image.width), image.bitsPerPixel));
  const std::uint64_t claimed = header.imageSize != 0 ? header.imageSize : stride * image.height;
  const auto rows = reader.rest().first(std::min<std::uint64_t>(claimed, reader.remaining()));
  convertRows(rows, stride, header.topDown, image);
  return image;
}

}  // namespace pictures
