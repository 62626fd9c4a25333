#pragma once

#include <cstdint>
#include <span>

#include "platform/accessible_control.h"

namespace platform {

// Hands what a window shows to the page's accessibility layer (page/accessibility.js), which
// mirrors each control as a real element over the window's canvas.
void mirrorControlsInPage(std::uintptr_t window, std::span<const AccessibleControl> controls);

}  // namespace platform
