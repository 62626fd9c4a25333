#include <filesystem>
#include <iostream>
#include <system_error>

#include "app/window_set.h"
#include "pictures/screen_depth.h"
#include "platform/open_display.h"

namespace {

std::string executablePath() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("Corvuline") : path.string();
}

}  // namespace

int main() {
  const std::string title = platform::TApplication::titleFromExecutable(executablePath());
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
