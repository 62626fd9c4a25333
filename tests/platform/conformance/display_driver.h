#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace conformance {

using platform::Display;
using WindowId = platform::Display::WindowId;

// One message a display handed to its sink.
struct Delivery {
  WindowId window;
  platform::Message message;
};

// How the conformance tests drive one adapter: open its display, put real input into the system
// under it, and read what the display delivers. Whatever a system cannot be made to do here is
// refused with the reason, and the test that needs it is skipped with that reason.
class DisplayDriver {
 public:
  virtual ~DisplayDriver() = default;

  // Empty when the display can run here, else why not.
  virtual std::string unavailableReason() { return {}; }
  // Opens the display; the driver keeps a pointer to it for as long as the caller keeps it.
  virtual std::unique_ptr<Display> open() = 0;
  // Waits until a window just shown takes input (mapped, at its place).
  virtual void awaitShown(WindowId /*window*/) {}

  // Gives the window the keyboard, holds `key` down while the system repeats it, and lets go.
  virtual void holdKey(WindowId window, platform::Key key) = 0;
  // The left button at `point` of the window's client area.
  virtual void press(WindowId window, platform::Point point) = 0;
  virtual void release(WindowId window, platform::Point point) = 0;
  // Turns the wheel one notch up (or down) with the pointer at `point`. Empty when done, else why
  // it cannot be made to here.
  virtual std::string turnWheel(WindowId /*window*/, platform::Point /*point*/, bool /*up*/) {
    return "the adapter reports no wheel";
  }
  // Moves the pointer to `point` (with the button held when it was pressed). Empty when done,
  // else why it cannot be made to here.
  virtual std::string movePointer(WindowId /*window*/, platform::Point /*point*/) {
    return "the adapter reports no pointer motion";
  }
  // The system gives the (resizable) window a client area of `size`, as a user dragging its
  // border would. Empty when done, else why it cannot be made to here.
  virtual std::string resizeWindow(WindowId /*window*/, platform::Size /*size*/) {
    return "the adapter makes no resizable windows";
  }
  // The system takes the mouse from the window while its button is held. Empty when done, else
  // why it cannot be made to here.
  virtual std::string takeMouseAway(WindowId window) = 0;
  // The system loses what the window showed and asks for it again. Empty when done, else why not.
  virtual std::string expose(WindowId window) = 0;
  // What the screen shows at `point` of the window, where it can be read.
  virtual std::optional<platform::Color> screenPixel(WindowId /*window*/,
                                                     platform::Point /*point*/) {
    return std::nullopt;
  }
  // Empty where the system reports single presses and the adapter counts double clicks itself,
  // else why the rule is not the adapter's.
  virtual std::string singlePressesRefusal() const = 0;
  // Puts a panel of `height` pixels along the top of the screen, under a window manager that
  // frames windows. Empty when done, else why it cannot.
  virtual std::string startDesktopWithPanel(int /*height*/) { return "no desktop runs here"; }

  // Pumps until `enough` holds or the system has had time to deliver what was put in.
  void pumpUntil(const std::function<void()>& pumpOnce, const std::function<bool()>& enough) const;
  // Pumps until the system has delivered everything put in so far.
  void drain(const std::function<void()>& pumpOnce) const;

 protected:
  // How long the system may take to deliver input put in; zero where it is there at once.
  virtual std::chrono::milliseconds patience() const { return {}; }
};

// The drivers of the adapters built here, by name ("memory", "xcb", "sdl").
std::vector<std::string> driverNames();
std::unique_ptr<DisplayDriver> makeDriver(const std::string& name);

}  // namespace conformance
