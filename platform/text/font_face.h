#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "platform/text/face_metrics.h"
#include "platform/text/glyph_image.h"

namespace platform {

// One face of a font file at one size, with every glyph it has rendered so far. The file's bytes
// must outlive the face (the embedded fonts live as long as the process).
class FontFace {
 public:
  // Face `faceIndex` of a bitmap font file; its character codes are Windows-1252.
  static std::unique_ptr<FontFace> openFixedSize(FT_Library library,
                                                 std::span<const std::uint8_t> file,
                                                 long faceIndex);
  // The first face of a scalable font file at `pixelSize` pixels to the em; Unicode codes.
  static std::unique_ptr<FontFace> openScaled(FT_Library library,
                                              std::span<const std::uint8_t> file, int pixelSize);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const FaceMetrics& metrics() const { return metrics_; }
  int height() const { return metrics_.ascent + metrics_.descent; }
  // The faces in the file, as the file's first face tells.
  long facesInFile() const { return face_->num_faces; }

  // The glyph for a Unicode code point; the face's default glyph when it has none.
  const GlyphImage& glyph(char32_t code);

 private:
  enum class CharacterCodes { windows1252, unicode };
  FontFace(FT_Library library, FT_Face face, CharacterCodes codes);

  FT_UInt glyphIndex(char32_t code) const;
  GlyphImage render(FT_UInt index) const;

  FT_Library library_;
  FT_Face face_;
  CharacterCodes codes_;
  FaceMetrics metrics_;
  std::unordered_map<FT_UInt, GlyphImage> glyphs_;
};

}  // namespace platform
