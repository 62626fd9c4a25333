#pragma once

#include <memory>
#include <string>

#include "platform/display.h"

namespace platform {

// Opens the display of the back end chosen when the program was built (CORVULINE_BACKEND);
// throws DisplayUnavailable.
std::unique_ptr<Display> openDisplay(const std::string& applicationTitle);

}  // namespace platform
