#pragma once

#include <cstddef>
#include <vector>

#include "platform/geometry.h"

namespace platform::xcb {

// Bytes of a PutImage request before its pixel data, with the length field of big requests.
inline constexpr std::size_t putImageHeaderBytes = 28;

// Cuts `r` into bands of whole rows so that each band's PutImage request (header plus rows of
// `bytesPerRow(width)` bytes) fits in `maxRequestBytes`. A row too long for one request is cut
// into pieces across as well. Empty when `r` is empty.
std::vector<Rect> putImagePieces(const Rect& r, std::size_t maxRequestBytes,
                                 std::size_t bitsPerPixel, std::size_t scanlinePadBits);

// Bytes of one row of `width` pixels padded to the scanline pad.
std::size_t paddedRowBytes(int width, std::size_t bitsPerPixel, std::size_t scanlinePadBits);

}  // namespace platform::xcb
