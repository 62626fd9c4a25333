#pragma once

#include <cstdint>
#include <variant>

#include "platform/geometry.h"

namespace platform {

// The layer's own input messages; the display adapter turns the operating system's events
// into these, and tests post them directly.

enum class MouseButton { Left, Right, Middle };

// Plus, Minus and Zero are the keys that type "+", "-" and "0", on the main keyboard (with
// Shift where the layout needs it) or the keypad.
enum class Key { Tab, Enter, Space, Escape, Left, Right, Up, Down, F4, Plus, Minus, Zero, Other };

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool none() const { return !shift && !ctrl && !alt; }
};

struct MouseDown {
  MouseButton button = MouseButton::Left;
  Point position;  // in the form's client coordinates
  int clicks = 1;  // 2 for the second press of a double click
};

struct MouseUp {
  MouseButton button = MouseButton::Left;
  Point position;
};

struct KeyDown {
  Key key = Key::Other;
  Modifiers modifiers;
  bool repeat = false;  // the key is held and the system repeats it
};

// The pointer moved while a button is held after a press in the window (also outside it: the
// window keeps the mouse until the release).
struct MouseMove {
  Point position;
};

// The wheel turned, or a trackpad scrolled or pinched, over the window. `delta` is in units of
// 120 a notch (finer devices send less), positive away from the user (up) or, horizontal,
// to the right. A trackpad's pinch comes as a vertical turn with Ctrl held, positive to enlarge.
struct MouseWheel {
  Point position;  // the pointer, in client coordinates
  int delta = 0;
  bool horizontal = false;
  Modifiers modifiers;
};

// A resizable window's client area changed size (the user, maximising, the desktop); the
// window's surface has that size from now on.
struct Resized {
  Size size;
};

// The window lost the mouse while a button was held on it (another window or the system took
// it): the press ends without a click, as if the button were released outside.
struct CaptureLost {};

// The window manager asks the window to close (close box, Alt+F4 of the desktop, system menu).
struct CloseRequest {};

// The window was activated by the user or the desktop.
struct Activated {};

// The window's content was lost and must be drawn again: `area` in client coordinates, or
// the whole window when it is empty.
struct Exposed {
  Rect area;
};

// The user moved the window; `position` is its new frame corner on the screen (display.h).
struct Moved {
  Point position;
};

// The session ends (log-off, shut-down, a termination signal).
struct Quit {};

// The desktop's colour scheme changed (Display::colorScheme); sent for the whole session.
struct SchemeChanged {};

using Message = std::variant<MouseDown, MouseUp, KeyDown, CaptureLost, CloseRequest, Activated,
                             Exposed, Moved, Quit, SchemeChanged, MouseMove, MouseWheel, Resized>;

}  // namespace platform
