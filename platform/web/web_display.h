#pragma once

// The adapter to a web page, built with Emscripten: the page (page/desktop.js) is the desktop,
// each window a part of it with a caption bar and a canvas for its client area. web_display.cpp
// is the only code that speaks to the page.
//
// What it implements of the display contract (platform/display.h):
//  [x] windows of fixed size at their place, caption, icon, main and dialog roles
//  [x] a modal window above its owner (setModalFor)
//  [x] pixels kept by the display; exposures answered from them after the first present
//  [x] mouse presses and releases, double clicks counted
//  [x] keys with Shift, Ctrl and Alt; a held key's repeats marked as repeat
//  [ ] CaptureLost when the system takes the mouse away
//        a gesture the browser takes over comes as a release outside the window, which clicks
//        nothing
//  [x] CloseRequest, Activated, Moved
//  [ ] resizable viewer windows, Resized with pixels of the new size
//  [ ] pointer motion while a button is held; the wheel and a trackpad's scroll
//  [ ] keys +, - and 0 on the main keyboard and the keypad
//  [ ] Quit when the session ends
//        a page has no session to end
//  [x] the screen's size
//  [ ] the work area of a monitor and the frame around a window
//        the page fits the windows to itself (page/desktop.js)
//  [ ] the system's own error box
//  [x] a mirror of the controls for screen readers (describeControls)
//  [ ] the desktop's colour scheme (colorScheme, SchemeChanged)
//
// The adapter between the toolkit and a web page. The page's script (page/desktop.js, the object
// corvulineDesktop) keeps the windows as parts of the page and queues their events; the calls
// below are its only use.
//
// Events it turns into the toolkit's messages: pointer presses and releases on a window's canvas
// (mouse buttons, a finger, a pen; the press with its click count, so that two taps are a double
// click), a pointer the browser takes over for a gesture (as a release outside the window, which
// clicks nothing), key presses (Tab, Enter, Space, Escape, the arrows, F4, with Shift/Ctrl/Alt
// and whether the key is held and repeating; other keys as Key::Other), a click on a window's close
// box, a window brought to the front by the user, a window dragged by its caption (Moved). Events
// it leaves alone: pointer moves, the wheel, key releases, text input; the page handles pinch zoom
// and fitting the desktop to the page's width itself.
//
// Positions of windows are CSS pixels of the desktop; a window's client area and the pointer's
// places are the window's own pixels, devicePixelRatio of them to a CSS pixel.

#include <memory>
#include <string>

#include "platform/display.h"

namespace platform {

// Opens the page's desktop; throws DisplayUnavailable when the page has none.
std::unique_ptr<Display> openWebDisplay(const std::string& applicationTitle);

}  // namespace platform
