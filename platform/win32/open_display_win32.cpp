/*
 * Opens the Win32 display as the platform's Display, owned by the caller.
 */
#include "platform/open_display.h"
#include "platform/win32/win32_display.h"

namespace platform {

std::unique_ptr<Display> openDisplay(const std::string& applicationTitle) {
  return openWin32Display(applicationTitle);
}

}  // namespace platform
