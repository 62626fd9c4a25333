#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "toolkit/contract_names.h"
#include "toolkit/text/face_metrics.h"
#include "toolkit/text/glyph_image.h"

namespace toolkit {

// Glyphs of the scalable font at one pixel size, rendered by FreeType, with the face's metrics:
// what tools/make_prerendered_glyphs.cpp writes.
struct RenderedSize {
  FaceMetrics metrics;
  std::map<char32_t, GlyphImage> glyphs;  // by Unicode code point
};

// The glyphs of the scalable font at one pixel size as the file keeps them, rendered ahead of time
// exactly as a live face renders them, with the face's metrics. A glyph is read from the file only
// when it is asked for, so the glyphs no text uses cost no memory.
struct PrerenderedSize {
  FaceMetrics metrics;
  std::unordered_map<char32_t, std::span<const std::uint8_t>> records;  // by Unicode code point

  // The glyph of `code`; nullopt when the size has none.
  std::optional<GlyphImage> glyph(char32_t code) const;
};

// A file of prerendered sizes, embedded beside the font it was rendered from: the text the
// windows show at start is drawn from it without opening the font or running its hinting
// programs. Little-endian:
//   "CVPG", version (1 byte, 1), count of sizes (1 byte), then for each size:
//     pixel size, character height, ascent, descent, average width, underline offset and
//     thickness (16 bits each), count of glyphs (16 bits), then for each glyph:
//       code point (32 bits), left, top, width, height, advance (16 bits each, left and top
//       signed), width × height coverage bytes, row after row.
class PrerenderedGlyphs {
 public:
  // The sizes of `file`, which must outlive the table (an embedded file lives as long as the
  // process); none when it is empty or not such a file (every glyph is then rendered live, as
  // without it).
  static PrerenderedGlyphs read(std::span<const std::uint8_t> file);

  // Takes the glyphs of `pixelSize` out of the file (each size is taken once), if it has them.
  std::optional<PrerenderedSize> take(int pixelSize);

  std::vector<int> pixelSizes() const;

  // Writes `sizes` in the file's form.
  static std::vector<std::uint8_t> write(const std::map<int, RenderedSize>& sizes);

 private:
  std::map<int, std::span<const std::uint8_t>> sizes_;  // each size's record, read on taking
};

}  // namespace toolkit
