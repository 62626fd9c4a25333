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
// be minimised; a dialog stays with the main window and only moves and closes; a viewer is a
// dialog that the user may also resize and maximise.
enum class WindowRole { Main, Dialog, Viewer };

// The operating system's windows and input, as the toolkit needs them: the one contract between
// the toolkit (toolkit/) and the system. Each adapter is a folder of its own (platform/xcb/,
// platform/sdl/, platform/win32/, platform/web/, platform/memory/), the only code that sees its
// system's headers, and opens its header with the same checklist of what it implements of the
// promises below. tests/platform/conformance/ holds each adapter that runs here to them.
//
// Windows
// - Windows are named by WindowId, an opaque handle as wide as a pointer, so that any system's
//   own handle fits in it (an X window, an SDL window id, a Win32 HWND). NoWindow names none;
//   a message sent to NoWindow is for the whole session.
// - A window's position is the top-left corner of its frame, the window manager's border and
//   title bar included, on the screen, in pixels; where the window has no frame, of its client
//   area. createWindow's rectangle is that corner and the client area's size; setPosition takes
//   that corner and Moved reports it, so a window hidden and shown again at the place Moved
//   gave comes back where the user dragged it. Main and Dialog windows are of fixed size.
// - A Viewer window can be resized and maximised by the user and the desktop; it has a minimum
//   client size of 160 × 120. Each change of its client area's size sends Resized with the new
//   size, and from then on windowSurface gives pixels of that size, which the toolkit draws
//   whole (the adapter sends no Exposed for it).
// - setModalFor gives a window the owner it stays above while it shows. The toolkit calls it
//   only while the window is hidden, before show: where the system fixes an owner when the window
//   is made or changes it only on a hidden window (Win32: CreateWindowEx's parent, later
//   SetWindowLongPtr(GWLP_HWNDPARENT)), the adapter applies it then or at the next show; where the
//   owner may change at any time (X's WM_TRANSIENT_FOR), at once. Keeping input from the owner
//   while the modal window is up is the toolkit's (it drops it); the adapter need not, and where
//   the system does (Win32's EnableWindow), nothing reaches the toolkit twice.
//
// Pixels and exposure
// - windowSurface gives the window's own pixels, which the display keeps; present puts the
//   rectangles of one paint pass on the screen. Once a window has shown a frame, the adapter
//   answers the system's exposures from those pixels and sends no Exposed; before its first
//   present, and whenever it lost them (hidden and shown again where the system keeps nothing,
//   a surface it could not keep), it sends Exposed so that the toolkit draws the window again.
//   An empty Exposed::area is the whole window.
// - windowSurface may be empty when the pixels cannot be had now (memory short): the toolkit
//   then draws the window at a later pass. It never throws for that.
//
// Input: the messages of messages.h, each for the window it happened in
// - MouseDown and MouseUp for the left, right and middle buttons, in client coordinates.
//   MouseDown::clicks is 2 for the second press of a double click, by the system's own rule
//   where it has one, else by ClickCounter (click_counter.h) with the desktop's double-click time
//   and distance; a third press counts 1 again.
// - MouseMove while a button pressed in the window is held, in client coordinates, also
//   outside the window; none while no button is held. Moves that pile up while the toolkit is
//   busy may arrive as one, the last position.
// - MouseWheel for the wheel (vertical and, where there is one, horizontal) and a trackpad's
//   scroll over the window, at the pointer, in units of 120 a notch, with the modifiers; a
//   trackpad's pinch, where the system reports one, as a vertical turn with Ctrl.
// - CaptureLost when the system takes the mouse away while a button is held (another window's
//   grab, a lost focus, a gesture): the press then ends without a click.
// - KeyDown for Tab, Enter, Space, Escape, the arrows and F4 with Shift, Ctrl and Alt; Plus,
//   Minus and Zero for the keys that type "+", "-" and "0", on the main keyboard (whatever
//   Shift the layout needs for them) and the keypad; any other key as Key::Other. A held key's
//   first press has repeat false and the system's repeats come with repeat true, so that the
//   toolkit moves the focus on them but clicks nothing.
// - CloseRequest for the close box, the window manager's close and Alt+F4 where the system turns
//   it into one (then it never arrives as a key too); Activated when the user or the desktop
//   activates the window; Moved when the user moved it.
// - Quit (NoWindow) when the session ends: log-off, shut-down, a termination signal.
// - SchemeChanged (NoWindow) when the desktop's colour scheme changes (colorScheme below).
// - pumpEvents throws DisplayLost when the connection to the system breaks; openDisplay throws
//   DisplayUnavailable when none can be had. No other exception leaves an adapter for a system
//   event; one raised by the toolkit's sink is thrown again from pumpEvents.
//
// The screen
// - pixelsPerInch and bitsPerPixel always answer. screenSize, workArea and frameInsets answer
//   where the system can tell, and are empty (0 × 0, an empty rectangle, no insets) where it
//   cannot; the toolkit then places windows at their designed places unmoved.
//
// What may be left out, with the default below standing: the system's error box (the toolkit
// draws its own), the accessibility mirror, the colour scheme (the classic light one holds).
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
  virtual int bitsPerPixel() const = 0;

  // The desktop's colour scheme (the RGB values of clBtnFace and the other entries) where the
  // system has one; empty elsewhere, and the classic light scheme holds. When it changes while
  // the program runs, the display sends SchemeChanged to the session (NoWindow).
  virtual std::optional<ColorScheme> colorScheme() const { return std::nullopt; }
};

}  // namespace platform
