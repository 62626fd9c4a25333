/*
 * Opens FreeType faces from font files in memory and turns character codes into glyph images,
 * which are kept for reuse. A FontFace is a bitmap strike, a scalable font at one pixel size, or a
 * prerendered size that opens its font file only when asked for a glyph it lacks. lookUp tries the
 * prerendered glyphs first, then maps the code to a glyph index and renders that. A face that
 * cannot be opened or sized throws, while a glyph that cannot be loaded becomes an empty image.
 */
#include "toolkit/text/font_face.h"

#include <string>

#include FT_BITMAP_H

#include "toolkit/exceptions.h"
#include "toolkit/text/windows_1252.h"

namespace toolkit {
namespace {

void check(FT_Error error, const char* what) {
  if (error != 0)
    throw Exception("EFontError",
                    std::string(what) + " (FreeType error " + std::to_string(error) + ")");
}

// FreeType reads from these bytes without copying them, so they must outlive the face. The caller
// owns the result and must release it with FT_Done_Face.
FT_Face openFace(FT_Library library, std::span<const std::uint8_t> file, long faceIndex) {
  FT_Face face = nullptr;
  check(
      FT_New_Memory_Face(library, file.data(), static_cast<FT_Long>(file.size()), faceIndex, &face),
      "An embedded font cannot be opened");
  return face;
}

// Copies a rendered bitmap of any pixel mode as coverage 0..255.
void copyCoverage(FT_Library library, const FT_Bitmap& source, GlyphImage& image) {
  if (source.width == 0 || source.rows == 0) return;
  FT_Bitmap gray;
  FT_Bitmap_Init(&gray);
  if (FT_Bitmap_Convert(library, &source, &gray, 1) == 0 && gray.num_grays > 1) {
    image.width = static_cast<int>(gray.width);
    image.height = static_cast<int>(gray.rows);
    image.coverage.reserve(static_cast<std::size_t>(image.width) * image.height);
    // Levels are stretched to 0..255. A one-bit bitmap has 2 levels, so maxLevel is 1 and a set
    // pixel becomes 255; with 256 levels the values stay as they are.
    const unsigned maxLevel = gray.num_grays - 1u;
    for (unsigned y = 0; y < gray.rows; ++y) {
      const unsigned char* row = gray.buffer + static_cast<std::ptrdiff_t>(y) * gray.pitch;
      for (unsigned x = 0; x < gray.width; ++x)
        image.coverage.push_back(static_cast<std::uint8_t>(row[x] * 255u / maxLevel));
    }
  }
  // Runs after a failed conversion too, so that whatever buffer gray holds is released.
  FT_Bitmap_Done(library, &gray);
}

FT_Face openScaledFace(FT_Library library, std::span<const std::uint8_t> file, int pixelSize) {
  FT_Face face = openFace(library, file, 0);
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
    // No FontFace owns the face yet, so it has to be closed here before the exception leaves.
    FT_Done_Face(face);
    throw Exception("EFontError", "An embedded scalable font cannot be set to " +
                                      std::to_string(pixelSize) + " pixels");
  }
  return face;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::openFixedSize(FT_Library library,
                                                  std::span<const std::uint8_t> file,
                                                  long faceIndex) {
  FT_Face face = openFace(library, file, faceIndex);
  // The character map of a .fon is not made active on opening; without it every code would be
  // read as a glyph index, and "0" would come out as "O".
  if (face->num_fixed_sizes < 1 || face->num_charmaps < 1 ||
      FT_Set_Charmap(face, face->charmaps[0]) != 0 || FT_Select_Size(face, 0) != 0) {
    FT_Done_Face(face);
    throw Exception("EFontError", "An embedded bitmap font has no usable size or character map");
  }
  return std::unique_ptr<FontFace>(new FontFace(library, face, CharacterCodes::windows1252));
}

std::unique_ptr<FontFace> FontFace::openScaled(FT_Library library,
                                               std::span<const std::uint8_t> file, int pixelSize) {
  FT_Face face = openScaledFace(library, file, pixelSize);
  return std::unique_ptr<FontFace>(new FontFace(library, face, CharacterCodes::unicode));
}

std::unique_ptr<FontFace> FontFace::openScaled(FT_Library library, FontFile file, int pixelSize,
                                               PrerenderedSize prerendered) {
  return std::unique_ptr<FontFace>(new FontFace(library, file, pixelSize, std::move(prerendered)));
}

// The face must come with its size selected, since measureFace reads the metrics of that size;
// both factories that use this constructor select it first.
FontFace::FontFace(FT_Library library, FT_Face face, CharacterCodes codes)
    : library_(library), face_(face), codes_(codes), metrics_(measureFace(face)) {}

// Opens nothing: the metrics come with the prerendered glyphs, and the file function is kept for
// openedFace to call.
FontFace::FontFace(FT_Library library, FontFile file, int pixelSize, PrerenderedSize prerendered)
    : library_(library),
      face_(nullptr),
      codes_(CharacterCodes::unicode),
      metrics_(prerendered.metrics),
      file_(file),
      pixelSize_(pixelSize),
      prerendered_(std::move(prerendered)) {}

FontFace::~FontFace() {
  if (face_ != nullptr) FT_Done_Face(face_);
}

FT_Face FontFace::openedFace() {
  // If the file or the size fails, the exception leaves face_ null, and the next call tries again.
  if (face_ == nullptr) face_ = openScaledFace(library_, file_(), pixelSize_);
  return face_;
}

const GlyphImage& FontFace::lookUp(char32_t code) {
  const GlyphImage& image = prerenderedOrRendered(code);
  // Low codes get a direct pointer to their image. This relies on both glyph maps leaving their
  // entries in place as they grow.
  if (code < knownCodes_.size()) knownCodes_[code] = &image;
  return image;
}

const GlyphImage& FontFace::prerenderedOrRendered(char32_t code) {
  if (const auto read = prerenderedRead_.find(code); read != prerenderedRead_.end())
    return read->second;
  if (std::optional<GlyphImage> prerendered = prerendered_.glyph(code))
    return prerenderedRead_.emplace(code, std::move(*prerendered)).first->second;
  const FT_UInt index = glyphIndex(code);
  // Images are kept by glyph index rather than by code, so that codes sharing a glyph, such as
  // those that fall back to index 0, are rendered once.
  auto found = glyphs_.find(index);
  if (found == glyphs_.end()) found = glyphs_.emplace(index, render(index)).first;
  return found->second;
}

// Index 0 is the default glyph: the default character of a .fon, .notdef of a TrueType font.
FT_UInt FontFace::glyphIndex(char32_t code) {
  if (codes_ == CharacterCodes::unicode) return FT_Get_Char_Index(openedFace(), code);
  const auto byte = toWindows1252(code);
  // face_ can be used directly, as windows1252 faces come from openFixedSize with their face
  // already open. A code that Windows-1252 lacks gets the default glyph.
  return byte ? FT_Get_Char_Index(face_, *byte) : 0;
}

// A glyph that cannot be loaded is drawn as nothing and takes no room.
GlyphImage FontFace::render(FT_UInt index) {
  if (FT_Load_Glyph(openedFace(), index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return {};
  const FT_GlyphSlot slot = face_->glyph;
  GlyphImage image;
  image.left = slot->bitmap_left;
  image.top = slot->bitmap_top;
  // The advance is in 64ths of a pixel, and adding 32 rounds it to the nearest whole one: 7.5
  // pixels are 480, and (480 + 32) >> 6 is 8.
  image.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  copyCoverage(library_, slot->bitmap, image);
  return image;
}

}  // namespace toolkit
