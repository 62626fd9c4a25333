#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace pictures {

// Little-endian fields of picture files (BMP, icon) at offset `at` of `bytes`. The caller makes
// sure the field lies inside `bytes`; ByteReader is the bounds-checked way to read a stream.
constexpr std::uint16_t littleEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

constexpr std::uint32_t littleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} | (std::uint32_t{bytes[at + 1]} << 8) |
         (std::uint32_t{bytes[at + 2]} << 16) | (std::uint32_t{bytes[at + 3]} << 24);
}

}  // namespace pictures
