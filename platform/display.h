#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/accessible_control.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/messages.h"
#include "platform/screen_geometry.h"
#include "platform/surface_view.h"

namespace platform {

// A failure of the display itself, which no error box can show: the loop lets it through to
// main, which ends the program.
class DisplayFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// No display could be opened.
class DisplayUnavailable : public DisplayFailure {
 public:
  using DisplayFailure::DisplayFailure;
};

// The connection to the display broke while the program ran (the server ended or dropped the
// client); the program cannot go on.
class DisplayLost : public DisplayFailure {
 public:
  using DisplayFailure::DisplayFailure;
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

// The operating system's windows and input, as the layer needs them. Each adapter is a folder of
// its own (platform/xcb/, platform/sdl/, platform/memory/, platform/win32/) and the layer never
// sees the system's headers. Error boxes are forms of the layer (message_box.h), unless the system
// has its own (showSystemErrorBox). pumpEvents throws DisplayLost when the connection breaks.
//
// What every adapter keeps to:
// - Windows are named by WindowId, an opaque handle as wide as a pointer, so that any system's
//   own handle fits in it (an X window, an SDL window id, a Win32 HWND). NoWindow names none.
// - A window's position is the top-left corner of its frame, the window manager's border and
//   title bar included, on the screen, in pixels; where the window has no frame, of its client
//   area. createWindow's rectangle is that corner and the client area's size; setPosition takes
//   that corner and Moved reports it, so a window hidden and shown again at the place Moved
//   gave comes back where the user dragged it.
// - setModalFor gives a window the owner it stays above while it shows. The layer calls it only
//   while the window is hidden, before show: where the system fixes an owner when the window is
//   made or changes it only on a hidden window (Win32: CreateWindowEx's parent, later
//   SetWindowLongPtr(GWLP_HWNDPARENT)), the adapter applies it then or at the next show; where
//   the owner may change at any time (X's WM_TRANSIENT_FOR), at once.
class Display {
 public:
  enum class WindowId : std::uintptr_t {};
  static constexpr WindowId NoWindow{};
  using Sink = std::function<void(WindowId, const Message&)>;  // NoWindow: the whole session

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
  // Called while `modal` is hidden (see above).
  virtual void setModalFor(WindowId modal, WindowId parent) = 0;
  // The window's own pixels, for the layer to draw into, the size of its client area; what is
  // drawn reaches the screen at `present`. The display keeps them (converting them for a screen
  // that stores pixels otherwise) and answers an exposure of a window that has shown a frame from
  // them; it forwards the exposure (Exposed) while the window has shown none. The view holds until
  // the next call for the window or the window goes. Empty when the window has no pixels now
  // (they could not be made): the window is then to be drawn at a later pass.
  virtual SurfaceView windowSurface(WindowId id) = 0;
  // Puts the rectangles drawn in one paint pass on the screen, all in one go.
  virtual void present(WindowId id, std::span<const Rect> dirty) = 0;

  // Hands every waiting event to `sink`; `wait` blocks until at least one arrives, and says that
  // the caller has handled and drawn everything handed to it before.
  virtual void pumpEvents(const Sink& sink, bool wait) = 0;

  // Shows an error box of the system's own (error icon, the text, OK) captioned `caption`, and
  // returns when it is closed. False when the system has none: the layer then draws its own.
  virtual bool showSystemErrorBox(const std::string& /*caption*/, const std::string& /*text*/) {
    return false;
  }

  // Displays that mirror each window's controls for the system's accessibility tree say so, and
  // are told after each paint pass of a window what it shows (seen_controls.h) when that changed.
  virtual bool describesControls() const { return false; }
  virtual void describeControls(WindowId /*id*/, std::span<const AccessibleControl> /*controls*/) {}

  // The size of the screen the windows are placed on; 0 × 0 when the display cannot tell.
  virtual Size screenSize() const { return {}; }
  // The work area of the monitor a window whose frame is `outer` opens on: that monitor less the
  // taskbars, panels and docks the desktop keeps there. Empty when the display cannot tell.
  virtual Rect workArea(const Rect& /*outer*/) { return {}; }
  // The frame the system puts around window `id`; NoWindow: around a window not made yet.
  virtual FrameInsets frameInsets(WindowId /*id*/) { return {}; }
  virtual int pixelsPerInch() const = 0;
  // True where a picture's pixel is a unit of the layout (a CSS pixel in a browser), so that
  // pictures grow with the windows' scale at load, drawn smoothed; elsewhere they keep their
  // natural pixel size.
  virtual bool picturesFollowLayoutScale() const { return false; }
  virtual int bitsPerPixel() const = 0;

  // The desktop's colour scheme (the RGB values of clBtnFace and the other entries) where the
  // system has one; empty elsewhere, and the classic light scheme holds. When it changes while
  // the program runs, the display sends SchemeChanged to the session (NoWindow).
  virtual std::optional<ColorScheme> colorScheme() const { return std::nullopt; }
};

}  // namespace platform
