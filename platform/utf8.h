#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

// The code points of UTF-8 `text`. Each ill-formed sequence (a stray continuation byte, a bad
// lead byte, an overlong form, a surrogate, a value past U+10FFFF, a truncated sequence) becomes
// one U+FFFD per maximal invalid subpart, as the Unicode standard recommends.
std::u32string decodeUtf8(std::string_view text);

}  // namespace platform
