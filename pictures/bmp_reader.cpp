/*
 * Parses a BMP payload in two stages, so that rows can be converted late or in part. readBmpRows()
 * checks the headers, copies the colour table and keeps only a view of the stored rows;
 * convertBmpRow() then turns a stretch of one row into colours, filling in bytes that are missing.
 * readBmp() runs both stages at once and returns pixels that no longer need the payload.
 */
#include "pictures/bmp_reader.h"

#include <algorithm>

#include "pictures/bmp_header.h"
#include "pictures/byte_reader.h"
#include "pictures/picture_limits.h"
#include "toolkit/exceptions.h"

namespace pictures {
namespace {

using platform::Color;

constexpr std::uint32_t kUncompressed = 0;

bool isSupportedDepth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Has to run before the table is read and the sizes are narrowed to int: the table's length is a
// shift by the depth.
void requireSupported(const BmpHeader& header) {
  if (header.compression != kUncompressed || !isSupportedDepth(header.bitsPerPixel) ||
      !fitsPictureLimits(header.width, header.height))
    throw toolkit::EInvalidGraphic("Bitmap image is not valid");
}

// The colour table as stored; a table for 8 or fewer bits is padded with black to the full
// 2^bits entries so that every index is a valid lookup.
std::vector<Color> readColorTable(ByteReader& reader, const BmpHeader& header) {
  // Taken even above 8 bits, where the colours go unused, because the rows start right after the
  // table.
  const auto stored = reader.take(header.colorTableEntries * header.colorEntrySize);
  if (header.bitsPerPixel > 8) return {};
  std::vector<Color> table(std::size_t{1} << header.bitsPerPixel, platform::clBlack);
  // With 300 entries stored at 8 bits, 256 are kept, though all 300 have been consumed.
  const std::size_t kept = std::min<std::size_t>(table.size(), header.colorTableEntries);
  for (std::size_t i = 0; i < kept; ++i) {
    const std::uint8_t* entry = stored.data() + i * header.colorEntrySize;
    table[i] = platform::rgb(entry[2], entry[1], entry[0]);
  }
  return table;
}

// Repeats the top bits in the low ones so that the range ends at full brightness: 31 gives 248 | 7
// = 255, and 0 stays 0.
std::uint8_t expandFiveBits(unsigned value) {
  return static_cast<std::uint8_t>((value << 3) | (value >> 2));
}

// The leftmost pixel sits in the highest bits: at 4 bits, x = 3 has bit offset 12, so it is in
// byte 1 with shift 0, the low half.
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

Color convertPixel(const std::uint8_t* row, int x, const BmpRows& bmp) {
  return bmp.bitsPerPixel <= 8 ? indexedPixel(row, x, bmp.bitsPerPixel, bmp.palette)
                               : directPixel(row, x, bmp.bitsPerPixel);
}

void convertStoredRow(const std::uint8_t* row, const BmpRows& bmp, int left, int count,
                      Color* out) {
  for (int x = left; x < left + count; ++x) *out++ = convertPixel(row, x, bmp);
}

}  // namespace

// The result points into `payload`, which must outlive each use of its rows.
BmpRows readBmpRows(std::span<const std::uint8_t> payload) {
  ByteReader reader(payload);
  const BmpHeader header = readBmpHeader(reader);
  requireSupported(header);

  BmpRows bmp;
  bmp.width = static_cast<int>(header.width);
  bmp.height = static_cast<int>(header.height);
  bmp.bitsPerPixel = header.bitsPerPixel;
  bmp.topDown = header.topDown;
  bmp.palette = readColorTable(reader, header);
  bmp.stride = static_cast<std::size_t>(
      bmpRowStride(static_cast<std::uint64_t>(bmp.width), bmp.bitsPerPixel));
  const std::uint64_t claimed = header.imageSize != 0 ? header.imageSize : bmp.stride * bmp.height;
  bmp.rows = reader.rest().first(std::min<std::uint64_t>(claimed, reader.remaining()));
  return bmp;
}

void convertBmpRow(const BmpRows& bmp, int y, int left, int count, Color* out) {
  // At height 10 a bottom-up file keeps the top row, y = 0, as stored row 9.
  const int stored = bmp.topDown ? y : bmp.height - 1 - y;
  const std::size_t start = static_cast<std::size_t>(stored) * bmp.stride;
  if (start + bmp.stride <= bmp.rows.size()) {
    convertStoredRow(bmp.rows.data() + start, bmp, left, count, out);
    return;
  }
  std::vector<std::uint8_t> padded(bmp.stride, 0);  // a row that the payload holds only in part
  // With a stride of 8 and 20 bytes held, row 2 starts at 16 and gets 4 bytes, then 4 zeros; row 3
  // starts past the end and stays all zero.
  if (start < bmp.rows.size())
    std::copy(bmp.rows.begin() + static_cast<std::ptrdiff_t>(start), bmp.rows.end(),
              padded.begin());
  convertStoredRow(padded.data(), bmp, left, count, out);
}

BmpImage readBmp(std::span<const std::uint8_t> payload) {
  BmpRows bmp = readBmpRows(payload);
  BmpImage image;
  image.width = bmp.width;
  image.height = bmp.height;
  image.bitsPerPixel = bmp.bitsPerPixel;
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y)
    convertBmpRow(bmp, y, 0, image.width,
                  image.pixels.data() + static_cast<std::size_t>(y) * image.width);
  // Moved only after the loop, since indexed pixels are looked up in bmp.palette.
  image.palette = std::move(bmp.palette);
  return image;
}

}  // namespace pictures
