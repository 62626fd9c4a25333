#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "toolkit/contract_names.h"
#include "toolkit/text/font.h"
#include "toolkit/text/font_face.h"
#include "toolkit/text/freetype_library.h"
#include "toolkit/text/prerendered_glyphs.h"

namespace toolkit {

// The faces that draw text, opened from the embedded font files on first use and kept until the
// process ends. A height that one of the bitmap "MS Sans Serif" strikes has exactly is drawn with
// that strike; every other height with the scalable sans serif. Only that one family is embedded,
// so a font of any other name is drawn with the same faces.
class FaceStore {
 public:
  static FaceStore& instance();

  FontFace& faceFor(const Font& font);

  // Whether a face of the scalable font has opened the font file: text at the sizes it has
  // prerendered glyphs for does without.
  bool scalableFileOpened() const;

 private:
  FaceStore();
  FontFace* fixedFaceFor(int fontHeight) const;
  int scaledPixelSizeFor(int fontHeight);
  FontFace& scaledFace(int pixelSize);
  FontFace& nearestFixedFace(int pixelSize) const;

  FreeTypeLibrary library_;  // first member: it is destroyed after every face
  PrerenderedGlyphs prerendered_;
  std::vector<std::unique_ptr<FontFace>> fixedFaces_;
  std::map<int, std::unique_ptr<FontFace>> scaledFaces_;  // by pixel size
  std::map<int, FontFace*> facesByHeight_;                // by font height, as asked for
  bool scalableFileFailed_ = false;
};

inline FontFace& faceFor(const Font& font) {
  return FaceStore::instance().faceFor(font);
}

}  // namespace toolkit
