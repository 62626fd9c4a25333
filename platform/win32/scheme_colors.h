#pragma once

#include <cstdint>
#include <functional>

#include "platform/color.h"

namespace platform::win32 {

// The desktop's colour scheme read through `sysColor` (GetSysColor: an index such as
// COLOR_BTNFACE in, a COLORREF 0x00BBGGRR out).
ColorScheme schemeOfSysColors(const std::function<std::uint32_t(int index)>& sysColor);

}  // namespace platform::win32
