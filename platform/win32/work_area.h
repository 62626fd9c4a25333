#pragma once

#include <windows.h>

#include "platform/geometry.h"
#include "platform/screen_geometry.h"

namespace platform::win32 {

// The work area (what the taskbar and the desktop's toolbars leave) of the monitor that `outer`
// covers most, or the nearest one.
Rect workAreaOfMonitor(const Rect& outer);

// The frame Windows has put around `window`: how far its window rectangle reaches beyond its
// client area on each side. Empty when the window has none (yet).
FrameInsets frameOfWindow(HWND window);

// Resizes `window`, keeping its corner, so that its client area is `client` inside the frame
// Windows has actually made, which may differ from what AdjustWindowRectEx foretold.
void giveClientAreaItsSize(HWND window, Size client);

}  // namespace platform::win32
