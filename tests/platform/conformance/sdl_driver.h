/*
 * Declares the maker of the SDL driver, which makeDriver calls for "sdl".
 */
#pragma once

#include <memory>

#include "tests/platform/conformance/display_driver.h"

namespace conformance {

std::unique_ptr<DisplayDriver> makeSdlDriver();

}  // namespace conformance
