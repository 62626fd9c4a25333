#pragma once

#include <functional>

#include "toolkit/application.h"

namespace app {

// Creates the main window, the About window and the test-point window, in that order.
void createWindows(toolkit::TApplication& application);

// Starts the program on `application`: builds the windows with `create` and runs the loop.
// Returns the process exit code: 0 after a normal end, 1 when the windows could not be built.
int run(toolkit::TApplication& application,
        const std::function<void(toolkit::TApplication&)>& create = createWindows);

}  // namespace app
