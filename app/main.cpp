#include <iostream>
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
      platform::TApplication::titleFromExecutable(path.empty() ? "Corvuline" : path);
  try {
    std::unique_ptr<platform::Display> display = platform::openDisplay(title);
    pictures::setScreenBitsPerPixel(display->bitsPerPixel());
    platform::TApplication application(title, std::move(display));
    return app::run(application);
  } catch (const platform::DisplayUnavailable& error) {
    std::cerr << "cannot open a display: " << error.what() << '\n';
    return 2;
  } catch (const platform::DisplayLost& error) {
    std::cerr << "corvuline: " << error.what() << '\n';
    return 3;
  }
}
