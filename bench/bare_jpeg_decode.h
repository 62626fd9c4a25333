#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace bench {

// Decodes `file` with libjpeg alone, with the viewer's settings (full scale, block smoothing,
// floating-point DCT, RGB out) into `rgb`: the yardstick for the viewer's own decoding.
void decodeWithBareLibjpeg(std::span<const std::uint8_t> file, std::vector<std::uint8_t>& rgb);

}  // namespace bench
