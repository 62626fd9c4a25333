#include "toolkit/text/face_store.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "toolkit/exceptions.h"
#include "toolkit/text/embedded_fonts.h"

namespace toolkit {
namespace {

// The window font's character height, used for a font height of 0.
constexpr int kDefaultCharacterHeight = 11;
// Bounds a scaled size so that a wild height cannot ask for glyphs of gigabytes.
constexpr int kMaxPixelSize = 1000;

std::span<const std::uint8_t> embeddedFont(std::span<const EmbeddedBlob> fonts,
                                           std::string_view key) {
  const EmbeddedBlob* blob = findBlob(fonts, key);
  if (blob == nullptr)
    throw Exception("EFontError", "The font " + std::string(key) + " is missing");
  return blob->bytes();
}

// The scalable font's file, which the web build reads from its site on the first call.
std::span<const std::uint8_t> scalableFontFile() {
  return embeddedFont(corvulineEmbeddedScalableFont(), kScalableSansFont);
}

// The character height of a font height of 0 or less, bounded to 1..kMaxPixelSize.
int characterHeightOf(int fontHeight) {
  if (fontHeight == 0) return kDefaultCharacterHeight;
  return static_cast<int>(std::min(-static_cast<long long>(fontHeight), 0LL + kMaxPixelSize));
}

}  // namespace

FaceStore& FaceStore::instance() {
  static FaceStore store;
  return store;
}

FaceStore::FaceStore()
    : prerendered_(
          PrerenderedGlyphs::read(embeddedFont(corvulineEmbeddedFonts(), kPrerenderedSansGlyphs))) {
  const std::span<const std::uint8_t> bitmapFile =
      embeddedFont(corvulineEmbeddedFonts(), kBitmapSansSerifFont);
  fixedFaces_.push_back(FontFace::openFixedSize(library_.get(), bitmapFile, 0));
  for (long index = 1; index < fixedFaces_.front()->facesInFile(); ++index)
    fixedFaces_.push_back(FontFace::openFixedSize(library_.get(), bitmapFile, index));
}

FontFace& FaceStore::faceFor(const Font& font) {
  FontFace*& face = facesByHeight_[font.height];
  if (face == nullptr) {
    face = fixedFaceFor(font.height);
    if (face == nullptr) face = &scaledFace(scaledPixelSizeFor(font.height));
  }
  return *face;
}

// A negative height matches a strike's character height, a positive one its cell height.
FontFace* FaceStore::fixedFaceFor(int fontHeight) const {
  for (const auto& face : fixedFaces_) {
    const bool matches = fontHeight > 0
                             ? face->height() == fontHeight
                             : face->metrics().characterHeight == characterHeightOf(fontHeight);
    if (matches) return face.get();
  }
  return nullptr;
}

// A cell height becomes the largest em size whose ascent and descent fit in the cell, searched
// down from the estimate that the proportions at an em of the cell's height give.
int FaceStore::scaledPixelSizeFor(int fontHeight) {
  if (fontHeight <= 0) return characterHeightOf(fontHeight);
  const int cell = std::min(fontHeight, kMaxPixelSize);
  const double emPerCell = static_cast<double>(cell) / scaledFace(cell).height();
  int size = std::max(1, static_cast<int>(std::lround(cell * emPerCell)));
  while (size > 1 && scaledFace(size).height() > cell) --size;
  return size;
}

FontFace& FaceStore::scaledFace(int pixelSize) {
  std::unique_ptr<FontFace>& face = scaledFaces_[pixelSize];
  if (face) return *face;
  if (std::optional<PrerenderedSize> prerendered = prerendered_.take(pixelSize)) {
    face =
        FontFace::openScaled(library_.get(), scalableFontFile, pixelSize, std::move(*prerendered));
    return *face;
  }
  try {
    face = FontFace::openScaled(library_.get(), scalableFontFile(), pixelSize);
    return *face;
  } catch (const std::exception&) {
    scaledFaces_.erase(pixelSize);
    // The font's file cannot be had (the web build's site lacks it). That is said once; from
    // then on the bitmap strike nearest in size draws the text, that of the error box among it.
    if (!scalableFileFailed_) {
      scalableFileFailed_ = true;
      throw;
    }
    return nearestFixedFace(pixelSize);
  }
}

FontFace& FaceStore::nearestFixedFace(int pixelSize) const {
  const auto distance = [pixelSize](const std::unique_ptr<FontFace>& face) {
    return std::abs(face->metrics().characterHeight - pixelSize);
  };
  return **std::min_element(
      fixedFaces_.begin(), fixedFaces_.end(),
      [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

bool FaceStore::scalableFileOpened() const {
  for (const auto& [pixelSize, face] : scaledFaces_)
    if (face->fileOpened()) return true;
  return false;
}

}  // namespace toolkit
