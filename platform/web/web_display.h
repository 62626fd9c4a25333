#pragma once

// The adapter to a web page, built with Emscripten: the page (page/desktop.js) is the desktop,
// each window a part of it with a caption bar and a canvas for its client area. web_display.cpp
// is the only code that speaks to the page; what it handles is listed at its top.

#include <memory>
#include <string>

#include "platform/display.h"

namespace platform {

// Opens the page's desktop; throws DisplayUnavailable when the page has none.
std::unique_ptr<Display> openWebDisplay(const std::string& applicationTitle);

}  // namespace platform
