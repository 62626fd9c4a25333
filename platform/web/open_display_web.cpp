/*
 * Makes the web page's desktop the display that openDisplay gives the program.
 */
#include "platform/open_display.h"
#include "platform/web/web_display.h"

namespace platform {

std::unique_ptr<Display> openDisplay(const std::string& applicationTitle) {
  return openWebDisplay(applicationTitle);
}

}  // namespace platform
