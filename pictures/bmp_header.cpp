/*
 * Turns the leading bytes of a BMP file into a BmpHeader. Each read moves the shared reader on, so
 * fields are taken strictly in file order, including those that are thrown away, and the size word
 * after the file header selects the layout that follows. Depth, compression and dimensions pass
 * through unjudged; the caller has to check them.
 */
#include "pictures/bmp_header.h"

#include "toolkit/exceptions.h"

namespace pictures {
namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

[[noreturn]] void rejectBitmap() {
  throw toolkit::EInvalidGraphic("Bitmap image is not valid");
}

void readFileHeader(ByteReader& reader) {
  const auto type = reader.take(2);
  reader.skip(12);  // file size, reserved words, pixel offset: not used
  // All 14 bytes are consumed first, so a shorter file raises EReadError whatever its first
  // letters are.
  if (type[0] != 'B' || type[1] != 'M') rejectBitmap();
}

std::uint64_t defaultTableEntries(int bitsPerPixel) {
  return bitsPerPixel <= 8 ? std::uint64_t{1} << bitsPerPixel : 0;
}

BmpHeader readCoreHeader(ByteReader& reader) {
  BmpHeader header;
  header.width = reader.u16();
  header.height = reader.u16();
  if (reader.u16() != 1) rejectBitmap();
  header.bitsPerPixel = reader.u16();
  header.colorEntrySize = 3;
  if (header.bitsPerPixel <= 8) header.colorTableEntries = defaultTableEntries(header.bitsPerPixel);
  return header;
}

BmpHeader readInfoHeader(ByteReader& reader, std::uint32_t headerSize) {
  BmpHeader header;
  header.width = reader.i32();
  const std::int64_t height = reader.i32();
  const std::uint16_t planes = reader.u16();
  header.bitsPerPixel = reader.u16();
  header.compression = reader.u32();
  header.imageSize = reader.u32();
  reader.skip(8);  // resolution
  const std::uint32_t colorsUsed = reader.u32();
  reader.skip(4);  // important colours
  // Cannot wrap: readBmpHeader() turns away sizes below 40.
  reader.skip(headerSize - kInfoHeaderSize);
  if (planes != 1) rejectBitmap();
  header.topDown = height < 0;
  // Negated at 64 bits, so even -2^31 has a positive counterpart.
  header.height = height < 0 ? -height : height;
  // A count given for pixels above 8 bits is kept too, as those entries still lie before the rows.
  header.colorTableEntries =
      colorsUsed != 0 ? colorsUsed : defaultTableEntries(header.bitsPerPixel);
  return header;
}

}  // namespace

BmpHeader readBmpHeader(ByteReader& reader) {
  readFileHeader(reader);
  const std::uint32_t headerSize = reader.u32();
  if (headerSize == kCoreHeaderSize) return readCoreHeader(reader);
  if (headerSize < kInfoHeaderSize) rejectBitmap();
  return readInfoHeader(reader, headerSize);
}

}  // namespace pictures
