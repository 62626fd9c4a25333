#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/messages.h"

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

// The operating system's windows, input and message boxes, as the layer needs them. The
// implementations are over XCB (xcb/xcb_display.h) and SDL (sdl_display.h); the layer itself never
// sees either. pumpEvents throws DisplayLost when the connection breaks.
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

  // Hands every waiting event to `sink`; `wait` blocks until at least one arrives.
  virtual void pumpEvents(const Sink& sink, bool wait) = 0;

  virtual void showErrorBox(const std::string& caption, const std::string& text) = 0;

  virtual int pixelsPerInch() const = 0;
  virtual int bitsPerPixel() const = 0;
};

}  // namespace platform
