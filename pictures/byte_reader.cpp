/*
 * Builds the multi-byte reads on a single bounds check: they all go through take(), which tests
 * the count before it moves the position.
 */
#include "pictures/byte_reader.h"

#include "pictures/little_endian.h"
#include "toolkit/exceptions.h"

namespace pictures {

std::span<const std::uint8_t> ByteReader::take(std::uint64_t count) {
  // Compared at 64 bits, before the count is narrowed.
  if (count > remaining()) throw toolkit::EReadError("Stream read error");
  const auto view = bytes_.subspan(position_, static_cast<std::size_t>(count));
  position_ += static_cast<std::size_t>(count);
  return view;
}

std::uint8_t ByteReader::u8() {
  return take(1)[0];
}

std::uint16_t ByteReader::u16() {
  return littleEndian16(take(2), 0);
}

std::uint32_t ByteReader::u32() {
  return littleEndian32(take(4), 0);
}

}  // namespace pictures
