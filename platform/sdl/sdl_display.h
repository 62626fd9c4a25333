#pragma once

// The adapter to SDL2, for Wayland (and X11 through SDL); the files of platform/sdl/ are the only
// code that sees SDL's headers.
//
// What it implements of the display contract (platform/display.h):
//  [x] windows of fixed size at their place, caption, icon, main and dialog roles
//  [x] a modal window above its owner (setModalFor)
//  [x] pixels kept by the display; exposures answered from them after the first present
//  [x] mouse presses and releases, double clicks counted
//        double clicks as SDL counts them
//  [x] keys with Shift, Ctrl and Alt; a held key's repeats marked as repeat
//  [x] CaptureLost when the system takes the mouse away
//        on a lost focus
//  [x] CloseRequest, Activated, Moved
//  [x] resizable viewer windows, Resized with pixels of the new size
//  [x] pointer motion while a button is held; the wheel and a trackpad's scroll
//        SDL_MOUSEWHEEL's precise amounts; no pinch (SDL 2 has none)
//  [x] keys +, - and 0 on the main keyboard and the keypad
//        SDLK_PLUS and the keypad's +; Shift with = on a US layout is not +
//  [x] Quit when the session ends
//  [x] the screen's size
//  [x] the work area of a monitor and the frame around a window
//        SDL's usable bounds
//  [ ] the system's own error box
//  [ ] a mirror of the controls for screen readers (describeControls)
//  [ ] the desktop's colour scheme (colorScheme, SchemeChanged)
//
// The adapter between the toolkit and SDL: with sdl_dense_frame.cpp and wayland_fixed_size.cpp,
// the only code that speaks SDL.
//
// Events it turns into the toolkit's messages: mouse button presses and releases (left, right,
// middle; the press with its click count), motion while a button is held, the wheel at the
// pointer (SDL_MouseWheelEvent's mouseX and mouseY, its precise amounts in 120ths, the modifiers
// held now), key presses (Tab, Enter and keypad Enter, Space, Escape, the arrows, F4, + - 0 and
// the keypad's, with Shift/Ctrl/Alt, and whether SDL repeats a held key; every other key as
// Key::Other), and of the window events: close, exposed, size changed (Resized for a viewer, with
// a new surface or dense frame, else as exposed), focus gained, focus lost (as a lost mouse
// capture) and moved; SDL_QUIT becomes Quit for the whole session. Viewers are
// SDL_WINDOW_RESIZABLE with a smallest size of 160 × 120 and keep no fixed size on Wayland.
// Events it leaves alone: motion without a button, key releases, text input, other mouse
// buttons, window shown/hidden/minimised/enter/leave, and everything else SDL reports.

#include <memory>
#include <string>

#include "platform/display.h"

namespace platform {

// Opens the display named by the environment through SDL; throws DisplayUnavailable.
std::unique_ptr<Display> openSdlDisplay(const std::string& applicationTitle);

}  // namespace platform
