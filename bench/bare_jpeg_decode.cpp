/*
 * Decodes a whole in-memory JPEG into tightly packed rows, one scanline at a time. The callback is
 * asked for memory once, when libjpeg has settled the output size; the vector form passes one that
 * resizes the vector.
 */
#include "bench/bare_jpeg_decode.h"

// jpeglib.h uses FILE without declaring it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

namespace bench {

void decodeWithBareLibjpeg(std::span<const std::uint8_t> file,
                           const std::function<std::uint8_t*(std::size_t)>& destination) {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
  jpeg_read_header(&info, TRUE);
  // jpeg_read_header resets these parameters to defaults, so they are set after it, and before
  // jpeg_start_decompress acts on them.
  info.do_block_smoothing = TRUE;
  info.dct_method = JDCT_FLOAT;
  jpeg_start_decompress(&info);
  const std::size_t stride = static_cast<std::size_t>(info.output_width) * info.output_components;
  // A 453 × 453 RGB picture gives a stride of 1359 and asks for 615,627 bytes.
  std::uint8_t* const image = destination(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image + info.output_scanline * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
}

void decodeWithBareLibjpeg(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& rgb) {
  decodeWithBareLibjpeg(file, [&rgb](std::size_t bytes) {
    rgb.resize(bytes);
    return rgb.data();
  });
}

}  // namespace bench
