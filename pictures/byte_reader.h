#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace pictures {

// Reads little-endian fields from a byte block. Every read is bounds-checked: reading past
// the end raises EReadError "Stream read error" and leaves the position unchanged.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t u8();
  std::uint16_t u16();
  std::uint32_t u32();
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  // The next `count` bytes, as a view into the block.
  std::span<const std::uint8_t> take(std::uint64_t count);
  void skip(std::uint64_t count) { take(count); }

  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }
  // The bytes not read yet.
  std::span<const std::uint8_t> rest() const { return bytes_.subspan(position_); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace pictures
