#pragma once

#include <memory>
#include <string>

#include "platform/display.h"

namespace platform {

// Opens the Windows desktop of this session through Win32 and GDI; throws DisplayUnavailable.
std::unique_ptr<Display> openWin32Display(const std::string& applicationTitle);

}  // namespace platform
