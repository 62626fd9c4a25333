#pragma once

// jpeglib.h uses FILE without declaring it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <cstddef>
#include <cstdint>

namespace pictures {

// Makes `info` read `data` (not copied; it must outlive the decompressor) in place, all of it
// as one buffer, as libjpeg's own memory source does:
// - when the data ends early, a fake end-of-image marker is supplied with the warning
//   JWRN_JPEG_EOF, so decoding goes on;
// - data that is empty from the start is the fatal error JERR_INPUT_EMPTY.
// The source's state lives in libjpeg's permanent pool; call this inside a guarded step.
void attachPayloadSource(j_decompress_ptr info, const std::uint8_t* data, std::size_t size);

}  // namespace pictures
