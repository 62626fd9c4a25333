/*
 * Binds the platform-neutral openDisplay to XCB, passing the title through.
 */
#include "platform/open_display.h"
#include "platform/xcb/xcb_display.h"

namespace platform {

std::unique_ptr<Display> openDisplay(const std::string& applicationTitle) {
  return openXcbDisplay(applicationTitle);
}

}  // namespace platform
