#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "toolkit/contract_names.h"
#include "toolkit/text/face_metrics.h"
#include "toolkit/text/glyph_image.h"
#include "toolkit/text/prerendered_glyphs.h"

namespace toolkit {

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
  // The same face with glyphs rendered ahead of time: the file is asked of `file` and opened
  // only for a glyph that `prerendered` lacks.
  using FontFile = std::span<const std::uint8_t> (*)();
  static std::unique_ptr<FontFace> openScaled(FT_Library library, FontFile file, int pixelSize,
                                              PrerenderedSize prerendered);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const FaceMetrics& metrics() const { return metrics_; }
  int height() const { return metrics_.ascent + metrics_.descent; }
  // The faces in the file, as the file's first face tells.
  long facesInFile() const { return face_->num_faces; }
  // Whether the font file has been opened (a face with prerendered glyphs opens it late).
  bool fileOpened() const { return face_ != nullptr; }

  // The glyph for a Unicode code point; the face's default glyph when it has none.
  const GlyphImage& glyph(char32_t code) {
    const GlyphImage* known = code < knownCodes_.size() ? knownCodes_[code] : nullptr;
    return known != nullptr ? *known : lookUp(code);
  }

 private:
  enum class CharacterCodes { windows1252, unicode };
  FontFace(FT_Library library, FT_Face face, CharacterCodes codes);
  FontFace(FT_Library library, FontFile file, int pixelSize, PrerenderedSize prerendered);

  const GlyphImage& lookUp(char32_t code);
  const GlyphImage& prerenderedOrRendered(char32_t code);
  FT_Face openedFace();
  FT_UInt glyphIndex(char32_t code);
  GlyphImage render(FT_UInt index);

  FT_Library library_;
  FT_Face face_;
  CharacterCodes codes_;
  FaceMetrics metrics_;
  std::unordered_map<FT_UInt, GlyphImage> glyphs_;
  // A face opened late: its file and size, and the glyphs rendered ahead of time.
  FontFile file_ = nullptr;
  int pixelSize_ = 0;
  PrerenderedSize prerendered_;
  std::unordered_map<char32_t, GlyphImage> prerenderedRead_;  // those asked for so far
  // The glyphs of the first codes once looked up, so that text, which mostly uses them, finds
  // them without a search (the maps keep their elements in place).
  std::array<const GlyphImage*, 256> knownCodes_{};
};

}  // namespace toolkit
