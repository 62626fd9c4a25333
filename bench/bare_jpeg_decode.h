#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace bench {

// Decodes `file` with libjpeg alone, with the viewer's settings (full scale, block smoothing,
// floating-point DCT, RGB out): the yardstick for the viewer's own decoding. The first form
// writes into the memory `destination` gives for the whole image's byte count; the second into
// `rgb`, which keeps its memory from one call to the next.
void decodeWithBareLibjpeg(std::span<const std::uint8_t> file,
                           const std::function<std::uint8_t*(std::size_t)>& destination);
void decodeWithBareLibjpeg(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& rgb);

}  // namespace bench
