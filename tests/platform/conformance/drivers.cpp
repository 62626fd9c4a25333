/*
 * Gathers the display drivers that the build's macros switch on and makes one from its name. The
 * names become the suites' test parameters, and each fixture hands its own back to makeDriver, so
 * a new driver needs an entry in both functions under the same macro.
 */
#include <stdexcept>

#include "tests/platform/conformance/display_driver.h"
#include "tests/platform/conformance/memory_driver.h"
#if defined(CORVULINE_CONFORMANCE_XCB)
#include "tests/platform/conformance/xcb_driver.h"
#endif
#if defined(CORVULINE_CONFORMANCE_SDL)
#include "tests/platform/conformance/sdl_driver.h"
#endif

namespace conformance {

std::vector<std::string> driverNames() {
  std::vector<std::string> names{"memory"};
#if defined(CORVULINE_CONFORMANCE_XCB)
  names.push_back("xcb");
#endif
#if defined(CORVULINE_CONFORMANCE_SDL)
  names.push_back("sdl");
#endif
  return names;
}

std::unique_ptr<DisplayDriver> makeDriver(const std::string& name) {
  if (name == "memory") return makeMemoryDriver();
#if defined(CORVULINE_CONFORMANCE_XCB)
  if (name == "xcb") return makeXcbDriver();
#endif
#if defined(CORVULINE_CONFORMANCE_SDL)
  if (name == "sdl") return makeSdlDriver();
#endif
  // Also reached by a known name whose macro is not defined, such as "xcb" in a build without it.
  throw std::invalid_argument("no display driver " + name);
}

}  // namespace conformance
