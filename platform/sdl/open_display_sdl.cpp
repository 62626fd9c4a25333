/*
 * Backs openDisplay with the SDL display, passing the application title through.
 */
#include "platform/open_display.h"
#include "platform/sdl/sdl_display.h"

namespace platform {

std::unique_ptr<Display> openDisplay(const std::string& applicationTitle) {
  return openSdlDisplay(applicationTitle);
}

}  // namespace platform
