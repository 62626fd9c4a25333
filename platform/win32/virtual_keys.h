#pragma once

#include "platform/messages.h"

namespace platform::win32 {

// The layer's key for a Windows virtual-key code (VK_TAB, VK_RETURN …); Shift+Tab is VK_TAB with
// Shift held. Keys that Windows reports as system keys (WM_SYSKEYDOWN: with Alt held, or F10)
// stay Windows' own: Alt+F4 becomes the system menu's Close, Alt+Space opens that menu.
Key keyOfVirtualKey(unsigned virtualKey);

}  // namespace platform::win32
