#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/text/size.h"

namespace platform {

// No display could be opened.
class DisplayUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The connection to the display broke while the program ran (the server ended or dropped the
// client); the program cannot go on.
class DisplayLost : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A 32 × 32 (or other) icon image with straight alpha, 0xAARRGGBB per pixel.
struct IconImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
};

// What a window is to the desktop: the main window is the program's one taskbar entry and can
// be minimised; a dialog stays with the main window and only moves and closes.
enum class WindowRole { Main, Dialog };

// The operating system's windows and input, as the layer needs them: over XCB in xcb/xcb_display.h,
// over SDL in sdl_display.h, and in memory (for tests) in memory_display.h. The layer itself never
// sees XCB or SDL. Message boxes are forms of the layer (message_box.h), so a display has none of
// its own. pumpEvents throws DisplayLost when the connection breaks.
class Display {
 public:
  using WindowId = std::uint32_t;
  using Sink = std::function<void(WindowId, const Message&)>;  // WindowId 0: the session

  virtual ~Display() = default;

  // Creates the window hidden, at its designed place with a fixed size.
  virtual WindowId createWindow(const std::string& caption, const Rect& screenRect,
                                WindowRole role) = 0;
  virtual void destroyWindow(WindowId id) = 0;
  virtual void setCaption(WindowId id, const std::string& caption) = 0;
  virtual void setIcon(WindowId id, const IconImage& icon) = 0;
  virtual void setPosition(WindowId id, Point position) = 0;
  virtual void show(WindowId id) = 0;
  virtual void hide(WindowId id) = 0;
  // Raises the window and gives it the keyboard.
  virtual void activate(WindowId id) = 0;
  virtual void setModalFor(WindowId modal, WindowId parent) = 0;
  virtual void present(WindowId id, const PixelSurface& surface, const Rect& dirty) = 0;

  // Hands every waiting event to `sink`; `wait` blocks until at least one arrives, and says that
  // the caller has handled and drawn everything handed to it before.
  virtual void pumpEvents(const Sink& sink, bool wait) = 0;

  // The size of the screen the windows are placed on; 0 × 0 when the display cannot tell.
  virtual Size screenSize() const { return {}; }
  virtual int pixelsPerInch() const = 0;
  virtual int bitsPerPixel() const = 0;
};

}  // namespace platform
