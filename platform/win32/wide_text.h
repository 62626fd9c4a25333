#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

// UTF-16 for the wide Windows functions from the layer's UTF-8; each ill-formed sequence becomes
// U+FFFD, as when the layer draws it.
std::u16string utf16FromUtf8(std::string_view text);

}  // namespace platform::win32
