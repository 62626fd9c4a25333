/*
 * Reads a JPEG's size, colour space and scan layout through a temporary decompressor, without
 * starting decompression.
 */
#include "pictures/jpeg_header.h"

#include "pictures/jpeg_decompressor.h"

namespace pictures {
namespace {

void readHeaderFacts(j_decompress_ptr info, void* context) {
  auto* facts = static_cast<JpegHeaderFacts*>(context);
  jpeg_read_header(info, TRUE);
  facts->width = static_cast<int>(info->image_width);
  facts->height = static_cast<int>(info->image_height);
  facts->grayscale = info->jpeg_color_space == JCS_GRAYSCALE;
  // Needs the header read first: libjpeg treats this call in an earlier state as a fatal error.
  facts->multipleScans = jpeg_has_multiple_scans(info);
}

}  // namespace

JpegHeaderFacts readJpegHeader(std::span<const std::uint8_t> file) {
  JpegDecompressor jpeg(file);
  JpegHeaderFacts facts;
  jpeg.run(&readHeaderFacts, &facts);
  return facts;
}

}  // namespace pictures
