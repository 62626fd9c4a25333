#pragma once

// The adapter to SDL2, for Wayland (and X11 through SDL); the files of platform/sdl/ are the only
// code that sees SDL's headers. The events it handles and leaves alone are listed at the top of
// sdl_display.cpp.

#include <memory>
#include <string>

#include "platform/display.h"

namespace platform {

// Opens the display named by the environment through SDL; throws DisplayUnavailable.
std::unique_ptr<Display> openSdlDisplay(const std::string& applicationTitle);

}  // namespace platform
