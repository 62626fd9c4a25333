// corvuline-make-prerendered-glyphs OUTPUT PIXEL_SIZE...
//
// Renders the printable ASCII characters of the embedded scalable font at each pixel size, with
// the same FreeType calls as a live face, and writes them with the face's metrics in the form
// platform/text/prerendered_glyphs.h reads (assets/fonts/LiberationSans-Regular.prerendered).
// The sizes to list are those the windows draw at start on a 96-dpi screen; the text tests check
// that the file still matches what FreeType renders and that those windows need nothing else.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>

#include "toolkit/text/embedded_fonts.h"
#include "toolkit/text/font_face.h"
#include "toolkit/text/freetype_library.h"
#include "toolkit/text/prerendered_glyphs.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: corvuline-make-prerendered-glyphs OUTPUT PIXEL_SIZE...\n";
    return 2;
  }
  const platform::EmbeddedBlob* font =
      platform::findBlob(corvulineEmbeddedScalableFont(), toolkit::kScalableSansFont);
  if (font == nullptr) {
    std::cerr << "the scalable font is not embedded\n";
    return 1;
  }
  toolkit::FreeTypeLibrary library;
  std::map<int, toolkit::RenderedSize> sizes;
  for (int i = 2; i < argc; ++i) {
    const int pixelSize = std::atoi(argv[i]);
    if (pixelSize < 1 || pixelSize > 255) {
      std::cerr << "not a pixel size: " << argv[i] << '\n';
      return 2;
    }
    auto face = toolkit::FontFace::openScaled(library.get(), font->bytes(), pixelSize);
    toolkit::RenderedSize& size = sizes[pixelSize];
    size.metrics = face->metrics();
    for (char32_t code = U' '; code <= U'~'; ++code) size.glyphs[code] = face->glyph(code);
  }
  const std::vector<std::uint8_t> file = toolkit::PrerenderedGlyphs::write(sizes);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) {
    std::cerr << "cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
