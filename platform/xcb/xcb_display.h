#pragma once

// The adapter to an X server over XCB, the default on Linux; the files of platform/xcb/ are the
// only code that sees XCB's headers.
//
// What it implements of the display contract (platform/display.h):
//  [x] windows of fixed size at their place, caption, icon, main and dialog roles
//  [x] a modal window above its owner (setModalFor)
//  [x] pixels kept by the display; exposures answered from them after the first present
//  [x] mouse presses and releases, double clicks counted
//        double clicks by the desktop's XSETTINGS
//  [x] keys with Shift, Ctrl and Alt; a held key's repeats marked as repeat
//  [x] CaptureLost when the system takes the mouse away
//        on a lost focus
//  [x] CloseRequest, Activated, Moved
//  [x] resizable viewer windows, Resized with pixels of the new size
//  [x] pointer motion while a button is held; the wheel and a trackpad's scroll
//        buttons 4 to 7; no pinch (core X has none)
//  [x] keys +, - and 0 on the main keyboard and the keypad
//  [x] Quit when the session ends
//  [x] the screen's size
//  [x] the work area of a monitor and the frame around a window
//  [ ] the system's own error box
//  [ ] a mirror of the controls for screen readers (describeControls)
//  [ ] the desktop's colour scheme (colorScheme, SchemeChanged)
//
// Handles: windows of fixed size at their designed place with caption, class, icon, dialog type
// and modal state (ICCCM, EWMH and Motif hints, window_hints.cpp); whether a window manager runs
// (EWMH's check, looked at again when it changes, window_manager_check.cpp); where the user moved
// them (window_placement.cpp); their pixels as an MIT-SHM image, or PutImage in pieces, on 32-,
// 24-, 16-bit true colour, direct colour and 8-bit screens (fewer bits a pixel are refused with
// DisplayUnavailable); left, middle and right button presses and releases with double clicks by
// the desktop's XSETTINGS; key presses through xkbcommon, the map read again after XKB says it
// changed; Expose, focus, the window manager's close request and ping; Xft.dpi; SIGTERM and
// SIGINT as Quit; a broken connection as DisplayLost.
// Viewers resize and maximize (no largest size, Motif resize and maximize), and a ConfigureNotify
// of a new size gives them a new image and Resized; pointer motion with a button held (the
// waiting moves as one), the wheel as buttons 4 to 7.
// Leaves alone: motion without a button, key releases, text input and input methods, the
// clipboard, drag and drop, and which monitor a window is on.

#include <memory>
#include <string>

#include "platform/display.h"

namespace platform {

// Opens the X display named by $DISPLAY over XCB; throws DisplayUnavailable.
std::unique_ptr<Display> openXcbDisplay(const std::string& applicationTitle);

}  // namespace platform
