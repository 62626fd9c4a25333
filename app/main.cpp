/*
 * Starts the program: takes a title from the executable's path, opens the display, hands it to the
 * application and returns the exit code of app::run. A display failure ends here as a line on
 * stderr and exit code 2 or 3.
 */
#include <cstdio>
#include <string>

#include "app/window_set.h"
#include "pictures/screen_depth.h"
#include "platform/open_display.h"
#include "platform/os/executable_path.h"
#include "platform/os/library_search.h"

int main() {
  platform::restrictLibrarySearch();
  const std::string path = platform::executablePath();
  const std::string title =
      toolkit::TApplication::titleFromExecutable(path.empty() ? "Corvuline" : path);
  try {
    std::unique_ptr<platform::Display> display = platform::openDisplay(title);
    // Must come before the next line, where moving the display leaves this pointer null.
    pictures::setScreenBitsPerPixel(display->bitsPerPixel());
    toolkit::TApplication application(title, std::move(display));
    return app::run(application);
  } catch (const platform::DisplayUnavailable& error) {
    std::fprintf(stderr, "cannot open a display: %s\n", error.what());
    return 2;
  } catch (const platform::DisplayLost& error) {
    std::fprintf(stderr, "corvuline: %s\n", error.what());
    return 3;
  }
}
