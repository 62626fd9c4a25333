// Damaged and truncated JPEG files through the data source: the pixels drawn, the warnings
// libjpeg gives and the fatal error codes. The expected values were recorded from the source
// that handed libjpeg the payload in 4096-byte blocks; the whole-payload source must give the
// same, whatever the cut or damage.

#include <gtest/gtest.h>
#include <jerror.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pictures/jpeg_decompressor.h"
#include "pictures/jpeg_error.h"
#include "pictures/jpeg_image.h"
#include "tests/pictures/fixtures/jpeg_fixture.h"
#include "toolkit/canvas.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes& diagram() {
  static const Bytes file = fixtures::encodeJpeg({.width = 453, .height = 453});
  return file;
}

const Bytes& progressive() {
  static const Bytes file =
      fixtures::encodeJpeg({.width = 200, .height = 120, .progressive = true});
  return file;
}

const Bytes& withRestarts() {
  static const Bytes file =
      fixtures::encodeJpeg({.width = 160, .height = 96, .restartInterval = 2});
  return file;
}

Bytes cut(const Bytes& file, std::size_t length) {
  return Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
}

Bytes overwritten(Bytes file, std::size_t at, const Bytes& bytes) {
  std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
  return file;
}

Bytes appended(Bytes file, std::size_t count, std::uint8_t value) {
  file.insert(file.end(), count, value);
  return file;
}

// A comment segment of `length` (its two length bytes included) right after the start-of-image
// marker, holding `stored` bytes; fewer than length − 2 make a segment that runs past the end.
Bytes withCommentAfterStart(const Bytes& file, std::size_t length, std::size_t stored,
                            bool keepTheRest) {
  Bytes out = {0xFF,
               0xD8,
               0xFF,
               0xFE,
               static_cast<std::uint8_t>(length >> 8),
               static_cast<std::uint8_t>(length & 0xFF)};
  for (std::size_t i = 0; i < stored; ++i) out.push_back(static_cast<std::uint8_t>(i * 7));
  if (keepTheRest) out.insert(out.end(), file.begin() + 2, file.end());
  return out;
}

std::uint64_t fnv1a(std::span<const platform::Color> pixels) {
  std::uint64_t hash = 14695981039346656037ull;
  for (platform::Color c : pixels) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// What the viewer makes of a file: the EJPEG code of loading, then of the first drawing (0 for
// none), and the pixels a second drawing shows.
struct Drawing {
  int loadError = 0;
  int drawError = 0;
  std::uint64_t pixels = 0;
};

Drawing drawThroughThePicture(const Bytes& file) {
  Drawing result;
  pictures::TJPEGImage picture;
  try {
    picture.loadFromPayload(file);
  } catch (const pictures::EJPEG& e) {
    result.loadError = e.messageCode();
    return result;
  }
  platform::PixelSurface surface(std::max(picture.width(), 1), std::max(picture.height(), 1),
                                 platform::rgb(1, 2, 3));
  toolkit::Canvas canvas(surface);
  try {
    picture.draw(canvas, 0, 0);
  } catch (const pictures::EJPEG& e) {
    result.drawError = e.messageCode();
  }
  picture.draw(canvas, 0, 0);
  result.pixels = fnv1a(surface.pixels());
  return result;
}

// Reads the header and every scanline, then finishes, with plain libjpeg settings.
void decodeEveryRow(j_decompress_ptr info, void*) {
  jpeg_read_header(info, TRUE);
  jpeg_start_decompress(info);
  JSAMPARRAY row = (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                              info->output_width * info->output_components, 1);
  while (info->output_scanline < info->output_height) jpeg_read_scanlines(info, row, 1);
  jpeg_finish_decompress(info);
}

// The warnings of a full decoding, and its fatal error code (0 for none).
struct Warnings {
  int count = 0;
  int first = 0;
  int last = 0;
  int error = 0;
  bool operator==(const Warnings&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Warnings& w) {
    return out << "{" << w.count << ", " << w.first << ", " << w.last << ", " << w.error << "}";
  }
};

Warnings warningsOfDecoding(const Bytes& file) {
  pictures::JpegDecompressor jpeg(file);
  Warnings result;
  try {
    jpeg.run(&decodeEveryRow);
  } catch (const pictures::EJPEG& e) {
    result.error = e.messageCode();
  }
  result.count = jpeg.warnings().count;
  result.first = jpeg.warnings().first;
  result.last = jpeg.warnings().last;
  return result;
}

struct SourceCase {
  std::string name;
  Bytes file;
  Drawing drawing;
  Warnings warnings;
  friend void PrintTo(const SourceCase& c, std::ostream* out) { *out << c.name; }
};

std::vector<SourceCase> sourceCases() {
  const Bytes& d = diagram();
  const std::size_t scan = fixtures::scanDataOffset(d);
  const std::size_t secondScan = fixtures::scanOffsets(progressive()).at(1);
  return {
      {"Whole", d, {0, 0, 0x3e494e72f16bb586ull}, {0, 0, 0, 0}},
      {"CutInsideTheHeaders",
       cut(d, 100),
       {JERR_NO_IMAGE, 0, 0x0000000000000000ull},
       {30, JWRN_JPEG_EOF, JWRN_JPEG_EOF, JERR_NO_IMAGE}},
      {"CutAtTheScanData",
       cut(d, scan),
       {0, 0, 0x68842eb5f623953full},
       {2, JWRN_JPEG_EOF, JWRN_HIT_MARKER, 0}},
      {"CutAtABlockEdge",
       cut(d, 4096),
       {0, 0, 0x66806775e7e23da5ull},
       {2, JWRN_JPEG_EOF, JWRN_HIT_MARKER, 0}},
      {"CutJustAfterABlockEdge",
       cut(d, 4097),
       {0, 0, 0x613dbb01cbd5d6a5ull},
       {2, JWRN_JPEG_EOF, JWRN_HIT_MARKER, 0}},
      {"CutInsideABlock",
       cut(d, 10000),
       {0, 0, 0x928a092c673c8a40ull},
       {2, JWRN_JPEG_EOF, JWRN_HIT_MARKER, 0}},
      {"CutInTheMiddle",
       cut(d, d.size() / 2),
       {0, 0, 0x1190f935a89ccb5cull},
       {2, JWRN_JPEG_EOF, JWRN_HIT_MARKER, 0}},
      {"NoEndOfImage",
       cut(d, d.size() - 2),
       {0, 0, 0x3e494e72f16bb586ull},
       {1, JWRN_JPEG_EOF, JWRN_JPEG_EOF, 0}},
      {"StartOfImageOnly",
       cut(d, 2),
       {JERR_NO_IMAGE, 0, 0x0000000000000000ull},
       {1, JWRN_JPEG_EOF, JWRN_JPEG_EOF, JERR_NO_IMAGE}},
      {"Empty", {}, {0, JERR_INPUT_EMPTY, 0xb061be4c87b15392ull}, {0, 0, 0, JERR_INPUT_EMPTY}},
      {"StrayMarkerInTheScan",
       overwritten(d, scan + 3000, {0xFF, 0xD3}),
       {0, 0, 0x6067d6147bdc4a41ull},
       {2, JWRN_HIT_MARKER, JWRN_EXTRANEOUS_DATA, 0}},
      {"GarbageInTheScan",
       overwritten(d, scan + 6000, Bytes(40, 0xA5)),
       {0, 0, 0x57cf2277da222e4dull},
       {0, 0, 0, 0}},
      {"UnknownMarkerInTheScan",
       overwritten(d, scan + 5000, {0xFF, 0xC8, 0x00, 0x04}),
       {0, JERR_SOF_UNSUPPORTED, 0xb11eccd5802ad012ull},
       {1, JWRN_HIT_MARKER, JWRN_HIT_MARKER, JERR_SOF_UNSUPPORTED}},
      {"GarbageAfterTheEnd", appended(d, 5000, 0x5A), {0, 0, 0x3e494e72f16bb586ull}, {0, 0, 0, 0}},
      {"LongCommentAcrossBlocks",
       withCommentAfterStart(d, 20000, 19998, true),
       {0, 0, 0x3e494e72f16bb586ull},
       {0, 0, 0, 0}},
      {"CommentRunningPastTheEnd",
       withCommentAfterStart(d, 60000, 5000, false),
       {JERR_NO_IMAGE, 0, 0x0000000000000000ull},
       {27500, JWRN_JPEG_EOF, JWRN_JPEG_EOF, JERR_NO_IMAGE}},
      {"ProgressiveCutInASecondScan",
       cut(progressive(), secondScan + 200),
       {0, 0, 0x0e72493f6416f364ull},
       {2, JWRN_JPEG_EOF, JWRN_HIT_MARKER, 0}},
      {"ProgressiveCutAtABlockEdge",
       cut(progressive(), 4096),
       {0, 0, 0x84ca3ae4f1a1e6c5ull},
       {2, JWRN_JPEG_EOF, JWRN_HIT_MARKER, 0}},
      {"RestartMarkerDamaged",
       overwritten(withRestarts(), fixtures::scanDataOffset(withRestarts()) + 700, Bytes(6, 0xFF)),
       {0, 0, 0x78b23a1a749a42d5ull},
       {14867, JWRN_HIT_MARKER, JWRN_EXTRANEOUS_DATA, 0}},
      {"RestartsCut",
       cut(withRestarts(), withRestarts().size() - 900),
       {0, 0, 0x2d633fbcdcffa046ull},
       {5, JWRN_JPEG_EOF, JWRN_MUST_RESYNC, 0}},
  };
}

class JpegSource : public testing::TestWithParam<SourceCase> {};

TEST_P(JpegSource, GivesTheRecordedPixelsWarningsAndErrors) {
  const SourceCase& c = GetParam();
  const Drawing drawing = drawThroughThePicture(c.file);
  const Warnings warnings = warningsOfDecoding(c.file);
  EXPECT_EQ(drawing.loadError, c.drawing.loadError);
  EXPECT_EQ(drawing.drawError, c.drawing.drawError);
  EXPECT_EQ(drawing.pixels, c.drawing.pixels);
  EXPECT_EQ(warnings, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Jpeg, JpegSource, testing::ValuesIn(sourceCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
