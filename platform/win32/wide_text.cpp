/*
 * Re-encodes decoded UTF-8 as UTF-16 units.
 */
#include "platform/win32/wide_text.h"

#include "platform/utf8.h"

namespace platform::win32 {

std::u16string utf16FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (const char32_t c : decodeUtf8(text)) {
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      // Code points from 0x10000 up take a surrogate pair: 0x1F600 leaves 0xF600, giving 0xD83D
      // and 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

}  // namespace platform::win32
