/*
 * Reads and writes the binary table of prerendered glyphs, decoding it in stages. Reading the file
 * checks its header and steps over each size record to find its length, keeping only spans into
 * the file's bytes. Taking a size decodes its metrics and indexes its glyph records by code point,
 * and asking for a glyph finally decodes one image. The writer emits the same fields in the same
 * order, so a change of layout has to be made in the reading, skipping and writing code together.
 */
#include "toolkit/text/prerendered_glyphs.h"

#include <cstring>

namespace toolkit {
namespace {

constexpr char kMagic[4] = {'C', 'V', 'P', 'G'};
constexpr std::uint8_t kVersion = 1;
// Eight 16-bit fields: the pixel size, six metrics and the glyph count. A record without glyphs is
// therefore 16 bytes long.
constexpr std::size_t kSizeHeaderBytes = 8 * 2;

// Reads fields in order; once a field runs past the end, every read gives 0 and ok() is false.
class FieldReader {
 public:
  explicit FieldReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint32_t unsigned32() { return read(4); }
  std::uint16_t unsigned16() { return static_cast<std::uint16_t>(read(2)); }
  std::int16_t signed16() { return static_cast<std::int16_t>(read(2)); }
  std::span<const std::uint8_t> bytes(std::size_t count) {
    // Comparing with what is left, not adding to at_, keeps a huge count from overflowing; at_
    // never passes the end, so the subtraction cannot wrap. A failure is permanent: even a shorter
    // read after it gives nothing.
    if (!ok_ || count > bytes_.size() - at_) {
      ok_ = false;
      return {};
    }
    at_ += count;
    return bytes_.subspan(at_ - count, count);
  }
  std::size_t at() const { return at_; }
  bool ok() const { return ok_; }

 private:
  std::uint32_t read(std::size_t count) {
    std::uint32_t value = 0;
    const std::span<const std::uint8_t> field = bytes(count);
    // Goes from the last byte to the first, as the lowest byte is stored first: 34 12 gives 0x12,
    // then 0x1234. A field past the end is an empty span, which leaves 0.
    for (std::size_t i = field.size(); i-- > 0;) value = value << 8 | field[i];
    return value;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

class FieldWriter {
 public:
  void unsigned32(std::uint32_t v) { put(v, 4); }
  void unsigned16(std::uint32_t v) { put(v, 2); }
  // Keeps the two's complement bits, which FieldReader::signed16 turns back into the sign: -2
  // becomes 0xFFFE and is stored as FE FF.
  void signed16(int v) { put(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2); }
  void byte(std::uint8_t v) { bytes_.push_back(v); }
  void bytes(std::span<const std::uint8_t> v) { bytes_.insert(bytes_.end(), v.begin(), v.end()); }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  void put(std::uint32_t v, int count) {
    for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::vector<std::uint8_t> bytes_;
};

// The fields carry no tags, so the order of these reads must be the order in which write() puts
// them.
FaceMetrics readMetrics(FieldReader& in) {
  FaceMetrics m;
  m.characterHeight = in.signed16();
  m.ascent = in.signed16();
  m.descent = in.signed16();
  m.averageCharWidth = in.signed16();
  m.underlineOffset = in.signed16();
  m.underlineThickness = in.signed16();
  return m;
}

// A glyph's record, after its code point.
std::optional<GlyphImage> readGlyph(FieldReader& in) {
  GlyphImage image;
  image.left = in.signed16();
  image.top = in.signed16();
  image.width = in.unsigned16();
  image.height = in.unsigned16();
  image.advance = in.signed16();
  // Both factors are at most 65535, so the product can exceed an int but not a 32-bit std::size_t.
  const auto coverage = in.bytes(static_cast<std::size_t>(image.width) * image.height);
  // One check at the end is enough, because a failure in an earlier field stays recorded in the
  // reader.
  if (!in.ok()) return std::nullopt;
  image.coverage.assign(coverage.begin(), coverage.end());
  return image;
}

// Steps over a glyph's record, after its code point (readGlyph's fields).
void skipGlyph(FieldReader& in) {
  // Left and top, which are not needed to find the length.
  in.bytes(4);
  const std::size_t width = in.unsigned16();
  const std::size_t height = in.unsigned16();
  // The advance and the coverage: a glyph 5 wide and 7 high has 2 + 35 = 37 bytes here.
  in.bytes(2 + width * height);
}

// The length of the size record starting at `in`'s place (its header and glyphs), or 0 when
// the record runs past the end.
std::size_t skipSize(FieldReader& in) {
  const std::size_t start = in.at();
  in.bytes(kSizeHeaderBytes - 2);
  // Testing ok() ends the loop at the first record that runs past the end, however large the count
  // claims to be. A count that cannot be read itself is 0, and the return below still reports the
  // failure.
  for (int glyphs = in.unsigned16(); glyphs > 0 && in.ok(); --glyphs) {
    in.unsigned32();
    skipGlyph(in);
  }
  return in.ok() ? in.at() - start : 0;
}

}  // namespace

PrerenderedGlyphs PrerenderedGlyphs::read(std::span<const std::uint8_t> file) {
  PrerenderedGlyphs table;
  if (file.size() < 6 || std::memcmp(file.data(), kMagic, 4) != 0 || file[4] != kVersion)
    return table;
  FieldReader in(file.subspan(6));
  for (int count = file[5]; count > 0; --count) {
    const std::size_t at = 6 + in.at();
    // A copy of the reader looks at the pixel size without moving `in`, as skipSize has to start
    // at the beginning of the record.
    FieldReader size = in;
    const int pixelSize = size.unsigned16();
    const std::size_t length = skipSize(in);
    // A valid record has at least its 16 header bytes, so 0 can only mean failure. One cut record
    // discards the whole table, including the sizes already found.
    if (length == 0) return {};
    // Should a pixel size occur twice, the later record replaces the earlier one.
    table.sizes_[pixelSize] = file.subspan(at, length);
  }
  return table;
}

std::optional<GlyphImage> PrerenderedSize::glyph(char32_t code) const {
  const auto found = records.find(code);
  if (found == records.end()) return std::nullopt;
  FieldReader in(found->second);
  return readGlyph(in);
}

std::optional<PrerenderedSize> PrerenderedGlyphs::take(int pixelSize) {
  const auto found = sizes_.find(pixelSize);
  if (found == sizes_.end()) return std::nullopt;
  // The span is copied out before its map entry is erased; the bytes it points to belong to the
  // file and stay.
  const std::span<const std::uint8_t> record = found->second;
  sizes_.erase(found);
  FieldReader in(record);
  in.unsigned16();
  PrerenderedSize size;
  size.metrics = readMetrics(in);
  for (int glyphs = in.unsigned16(); glyphs > 0; --glyphs) {
    const char32_t code = in.unsigned32();
    // The stored span begins after the code point, where readGlyph expects to start.
    const std::size_t start = in.at();
    skipGlyph(in);  // read() has checked that every record lies whole in the file
    size.records.emplace(code, record.subspan(start, in.at() - start));
  }
  return size;
}

// In ascending order, without the sizes already taken.
std::vector<int> PrerenderedGlyphs::pixelSizes() const {
  std::vector<int> sizes;
  for (const auto& [pixelSize, record] : sizes_) sizes.push_back(pixelSize);
  return sizes;
}

std::vector<std::uint8_t> PrerenderedGlyphs::write(const std::map<int, RenderedSize>& sizes) {
  FieldWriter out;
  for (char c : kMagic) out.byte(static_cast<std::uint8_t>(c));
  out.byte(kVersion);
  out.byte(static_cast<std::uint8_t>(sizes.size()));
  for (const auto& [pixelSize, size] : sizes) {
    out.unsigned16(static_cast<std::uint32_t>(pixelSize));
    const FaceMetrics& m = size.metrics;
    for (int field : {m.characterHeight, m.ascent, m.descent, m.averageCharWidth, m.underlineOffset,
                      m.underlineThickness})
      out.signed16(field);
    // In code order (a std::map), so that the same glyphs always make the same file.
    out.unsigned16(static_cast<std::uint32_t>(size.glyphs.size()));
    for (const auto& [code, image] : size.glyphs) {
      out.unsigned32(code);
      out.signed16(image.left);
      out.signed16(image.top);
      out.unsigned16(static_cast<std::uint32_t>(image.width));
      out.unsigned16(static_cast<std::uint32_t>(image.height));
      out.signed16(image.advance);
      // No length is stored with the coverage. The reader derives it from width × height, so the
      // vector must hold exactly that many bytes or all the fields after it are misread.
      out.bytes(image.coverage);
    }
  }
  return out.take();
}

}  // namespace toolkit
