#pragma once

#include <memory>
#include <string>

#include "platform/display.h"

namespace platform {

// Opens the X display named by $DISPLAY over XCB; throws DisplayUnavailable.
std::unique_ptr<Display> openXcbDisplay(const std::string& applicationTitle);

}  // namespace platform
