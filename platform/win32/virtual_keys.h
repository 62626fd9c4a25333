#pragma once

#include <cstdint>

#include "platform/messages.h"

namespace platform::win32 {

// The layer's key for a Windows virtual-key code (VK_TAB, VK_RETURN …); Shift+Tab is VK_TAB with
// Shift held. Keys that Windows reports as system keys (WM_SYSKEYDOWN: with Alt held, or F10)
// stay Windows' own: Alt+F4 becomes the system menu's Close, Alt+Space opens that menu.
Key keyOfVirtualKey(unsigned virtualKey);

// WM_KEYDOWN's key with its modifiers; its lParam's bit 30 tells a repeat of a key held down
// (the key was down before this message).
KeyDown keyDownOf(unsigned virtualKey, std::uint64_t lParam, Modifiers modifiers);

}  // namespace platform::win32
