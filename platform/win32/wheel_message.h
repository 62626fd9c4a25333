#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/messages.h"

namespace platform::win32 {

// WM_MOUSEWHEEL (vertical) or WM_MOUSEHWHEEL (horizontal) as the layer's wheel turn: the signed
// distance in wParam's high word (120 a notch, positive away from the user or to the right, as
// the layer counts), Shift and Ctrl from its low word's MK_SHIFT and MK_CONTROL, Alt as held now.
// `pointer` is already in the window's client coordinates (Windows gives the screen's).
MouseWheel wheelOf(std::uint64_t wParam, bool horizontal, Point pointer, bool altHeld);

}  // namespace platform::win32
