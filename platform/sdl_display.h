#pragma once

#include <memory>
#include <string>

#include "platform/display.h"

namespace platform {

// Opens the display named by the environment through SDL; throws DisplayUnavailable.
std::unique_ptr<Display> openSdlDisplay(const std::string& applicationTitle);

}  // namespace platform
