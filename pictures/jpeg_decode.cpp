#include "pictures/jpeg_decode.h"

#include <jerror.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "pictures/jpeg_decompressor.h"
#include "pictures/jpeg_error.h"
#include "pictures/picture_limits.h"

namespace pictures {
namespace {

using platform::Color;

constexpr int kQuantisedColours = 236;

// libjpeg's output samples of one pixel as a colour: gray for one component (or an unknown
// layout), RGB for three, Adobe's inverted CMYK for four.
Color colourOfSamples(const JSAMPLE* s, int components) {
  if (components == 3) return platform::rgb(s[0], s[1], s[2]);
  if (components == 4)
    return platform::rgb(static_cast<std::uint8_t>(s[0] * s[3] / 255),
                         static_cast<std::uint8_t>(s[1] * s[3] / 255),
                         static_cast<std::uint8_t>(s[2] * s[3] / 255));
  return platform::rgb(s[0], s[0], s[0]);
}

struct DecodeOptions {
  bool eightBitScreen;
};

void readHeaderAndChooseOptions(j_decompress_ptr info, void* context) {
  const auto* options = static_cast<const DecodeOptions*>(context);
  jpeg_read_header(info, TRUE);
  if (!fitsPictureLimits(info->image_width, info->image_height))
    ERREXIT1(info, JERR_IMAGE_TOO_BIG, kMaxPictureSide);
  info->scale_num = 1;
  info->scale_denom = 1;
  info->do_block_smoothing = TRUE;
  if (options->eightBitScreen || info->out_color_space == JCS_GRAYSCALE) {
    info->quantize_colors = TRUE;
    info->desired_number_of_colors = kQuantisedColours;
  }
  info->dct_method = JDCT_FLOAT;
#ifdef JCS_EXTENSIONS
  // Colour pictures come out of libjpeg as four bytes a pixel in the bitmap's own layout, so the
  // rows need no conversion: the same pixels as RGB output, one pass fewer.
  if (!info->quantize_colors && info->out_color_space == JCS_RGB)
    info->out_color_space =
        std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
#endif
}

// Where the scanlines go: plain pointers only, since a fatal error may longjmp out of the
// step that fills it.
struct ScanlineTarget {
  JSAMPROW scanline;   // one row of libjpeg output, from libjpeg's image pool
  Color* pixels;       // the bitmap's rows, top-down
  std::size_t width;   // pixels per row
  bool quantised;      // the 8-bit case: samples are indices into `palette`
  bool direct;         // libjpeg writes pixels straight into the bitmap's rows
  Color palette[256];  // black beyond libjpeg's colour map
};

void startDecompress(j_decompress_ptr info, void* context) {
  auto* target = static_cast<ScanlineTarget*>(context);
  jpeg_start_decompress(info);
  const JDIMENSION samplesPerRow = info->output_width * info->output_components;
  target->scanline = (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                                samplesPerRow, 1)[0];
}

// The common case, the hottest loop of decoding besides libjpeg's own: each pixel but the last
// is read as four bytes R, G, B and the next pixel's R, which byte-swapped and shifted give
// 0x00RRGGBB. The last pixel is read byte by byte so as not to read past the row.
void rgbSamplesToColours(const JSAMPLE* samples, Color* out, std::size_t width) {
  std::size_t x = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; x + 1 < width; ++x, samples += 3) {
      std::uint32_t fourBytes;
      std::memcpy(&fourBytes, samples, sizeof fourBytes);
      out[x] = __builtin_bswap32(fourBytes) >> 8;
    }
  }
  for (; x < width; ++x, samples += 3) out[x] = platform::rgb(samples[0], samples[1], samples[2]);
}

void convertScanline(const ScanlineTarget& target, int components, Color* out) {
  const JSAMPLE* s = target.scanline;
  if (target.quantised) {
    for (std::size_t x = 0; x < target.width; ++x) out[x] = target.palette[s[x]];
  } else if (components == 3) {
    rgbSamplesToColours(s, out, target.width);
  } else {
    for (std::size_t x = 0; x < target.width; ++x, s += components)
      out[x] = colourOfSamples(s, components);
  }
}

// Four pixels as one vector of the compilers' vector extension (one SSE2 register on x86-64).
using FourPixels = std::uint32_t __attribute__((vector_size(16)));

// Clears the filler byte that libjpeg writes above each pixel's red, green and blue: four pixels
// at a time, then the rest one by one.
void clearFillerBytes(Color* row, std::size_t width) {
  std::size_t x = 0;
  for (; x + 4 <= width; x += 4) {
    FourPixels four;
    std::memcpy(&four, row + x, sizeof four);
    four &= 0x00FFFFFFu;
    std::memcpy(row + x, &four, sizeof four);
  }
  for (; x < width; ++x) row[x] &= 0x00FFFFFFu;
}

void readScanlines(j_decompress_ptr info, void* context) {
  const auto* target = static_cast<const ScanlineTarget*>(context);
  while (info->output_scanline < info->output_height) {
    const JDIMENSION y = info->output_scanline;
    Color* out = target->pixels + y * target->width;
    JSAMPROW row = target->direct ? reinterpret_cast<JSAMPROW>(out) : target->scanline;
    if (jpeg_read_scanlines(info, &row, 1) != 1) return;  // only a suspending source stops here
    if (target->direct)
      clearFillerBytes(out, target->width);
    else
      convertScanline(*target, info->output_components, out);
  }
}

void finishDecompress(j_decompress_ptr info, void*) {
  jpeg_finish_decompress(info);
}

std::vector<Color> paletteOfColourMap(const jpeg_decompress_struct& info) {
  std::vector<Color> palette;
  JSAMPLE samples[4] = {};
  const int components = std::min(info.out_color_components, 4);
  for (int i = 0; i < info.actual_number_of_colors && i < 256; ++i) {
    for (int c = 0; c < components; ++c) samples[c] = info.colormap[c][i];
    palette.push_back(colourOfSamples(samples, components));
  }
  return palette;
}

}  // namespace

void decodeJpeg(std::span<const std::uint8_t> file, bool eightBitScreen, TBitmap& bitmap) {
  JpegDecompressor jpeg(file);
  jpeg_decompress_struct& info = jpeg.info();
  DecodeOptions options{eightBitScreen};
  jpeg.run(&readHeaderAndChooseOptions, &options);
  const bool eightBit = info.quantize_colors;
  bitmap.setBitsPerPixel(eightBit ? 8 : 24);

  ScanlineTarget target{};
  jpeg.run(&startDecompress, &target);
  // Empty if this fails (std::bad_alloc): nothing is left half made.
  bitmap.setSizeToWriteEveryRow(static_cast<int>(info.output_width),
                                static_cast<int>(info.output_height));
  // Rows libjpeg did not deliver, after any error from here on, stay white.
  try {
    if (eightBit) bitmap.setPalette(paletteOfColourMap(info));
    target.pixels = bitmap.row(0);
    target.width = info.output_width;
    target.quantised = eightBit;
    target.direct = !eightBit && info.out_color_space != JCS_RGB && info.output_components == 4 &&
                    info.out_color_space != JCS_CMYK && info.out_color_space != JCS_YCCK;
    std::copy(bitmap.palette().begin(), bitmap.palette().end(), target.palette);
    jpeg.run(&readScanlines, &target);
  } catch (...) {
    bitmap.whitenRowsFrom(static_cast<int>(info.output_scanline));
    throw;
  }
  bitmap.whitenRowsFrom(static_cast<int>(info.output_scanline));
  jpeg.run(&finishDecompress);
}

}  // namespace pictures
