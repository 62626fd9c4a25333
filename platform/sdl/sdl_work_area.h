#pragma once

#include <SDL.h>

#include "platform/geometry.h"
#include "platform/screen_geometry.h"

namespace platform {

// The usable bounds (SDL_GetDisplayUsableBounds: the display less its panels and docks) of the
// display that a window whose frame is `outer` opens on; in pixels, where SDL counts in points of
// `scale` pixels. Empty when SDL cannot tell.
Rect sdlWorkArea(const Rect& outer, int scale);

// The frame around `window` where SDL can tell it (X11 once the window manager has framed the
// window), else none.
FrameInsets sdlFrameInsets(SDL_Window* window);

}  // namespace platform
