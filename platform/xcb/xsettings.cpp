/*
 * Walks the property's bytes with a bounds-checked cursor: the header first, then record after
 * record, copying the two double-click integers into a result that starts as the defaults. A read
 * that does not fit yields an empty optional or false instead of throwing, and the parser then
 * returns what it has gathered up to that point.
 */
#include "platform/xcb/xsettings.h"

#include <string>

namespace platform::xcb {

namespace {

// Reads the blob front to back in the byte order its first byte names.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool bigEndian = false;

  // at_ moves forward only after this check has passed, so it never exceeds the size and the
  // unsigned subtraction cannot wrap.
  bool has(std::size_t n) const { return bytes_.size() - at_ >= n; }
  bool skip(std::size_t n) {
    if (!has(n)) return false;
    at_ += n;
    return true;
  }
  std::optional<std::uint32_t> card(int size) {
    if (!has(static_cast<std::size_t>(size))) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
      // Takes the most significant byte first in either order: the little-endian bytes 01 02 are
      // read as 02, then 01, giving 0x0201.
      const std::uint32_t byte = bytes_[at_ + (bigEndian ? i : size - 1 - i)];
      value = value << 8 | byte;
    }
    at_ += static_cast<std::size_t>(size);
    return value;
  }
  // The view points into the blob and is valid only as long as those bytes are.
  std::optional<std::string_view> text(std::size_t length) {
    if (!has(length)) return std::nullopt;
    std::string_view s(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return s;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

constexpr std::size_t padded(std::size_t n) {
  // Rounds up to a multiple of four: 5 becomes 8, 8 stays 8.
  return (n + 3) & ~std::size_t{3};
}

enum SettingType : std::uint8_t { Integer = 0, String = 1, Colour = 2 };

// Skips the value of a record of `type`; false when the blob ends early or the type is unknown.
bool skipValue(Reader& in, std::uint8_t type) {
  switch (type) {
    case String: {
      const auto length = in.card(4);
      return length && in.skip(padded(*length));
    }
    case Colour:
      return in.skip(8);
    default:
      return false;
  }
}

}  // namespace

DoubleClickSettings parseDoubleClickSettings(std::span<const std::uint8_t> blob,
                                             DoubleClickSettings defaults) {
  DoubleClickSettings result = defaults;
  Reader in(blob);
  const auto order = in.card(1);
  if (!order || *order > 1) return result;
  in.bigEndian = *order == 1;
  if (!in.skip(3 + 4)) return result;  // unused bytes, serial
  const auto count = in.card(4);
  if (!count) return result;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto type = in.card(1);
    const auto nameLength = type && in.skip(1) ? in.card(2) : std::nullopt;
    if (!nameLength) return result;
    const auto name = in.text(*nameLength);
    // "Net/DoubleClickTime" has 19 characters, so 1 byte of padding and the 4 of the serial are
    // skipped.
    if (!name || !in.skip(padded(*nameLength) - *nameLength + 4)) return result;  // + last serial
    if (*type != Integer) {
      // An unknown type has no known length, so the next record cannot be found and parsing ends
      // here.
      if (!skipValue(in, static_cast<std::uint8_t>(*type))) return result;
      continue;
    }
    const auto value = in.card(4);
    if (!value) return result;
    const int v = static_cast<std::int32_t>(*value);
    // A time of zero or less is ignored, while a distance of zero is accepted; if a name occurs
    // twice, the later usable value wins.
    if (*name == "Net/DoubleClickTime" && v > 0) result.timeMs = v;
    if (*name == "Net/DoubleClickDistance" && v >= 0) result.distancePx = v;
  }
  return result;
}

}  // namespace platform::xcb
