#pragma once

// The adapter between the toolkit and Windows, over plain Win32 and GDI. The files of this folder
// are the only ones that include <windows.h>.
//
// What it implements of the display contract (platform/display.h):
//  [x] windows of fixed size at their place, caption, icon, main and dialog roles
//  [x] a modal window above its owner (setModalFor)
//  [x] pixels kept by the display; exposures answered from them after the first present
//  [x] mouse presses and releases, double clicks counted
//        double clicks by the system's time and rectangle
//  [x] keys with Shift, Ctrl and Alt; a held key's repeats marked as repeat
//  [x] CaptureLost when the system takes the mouse away
//        WM_CAPTURECHANGED, WM_CANCELMODE
//  [x] CloseRequest, Activated, Moved
//  [x] resizable viewer windows, Resized with pixels of the new size
//  [x] pointer motion while a button is held; the wheel and a trackpad's scroll
//        WM_MOUSEWHEEL and WM_MOUSEHWHEEL; a pinch only as the trackpad driver sends it (Ctrl)
//  [x] keys +, - and 0 on the main keyboard and the keypad
//  [x] Quit when the session ends
//  [x] the screen's size
//  [x] the work area of a monitor and the frame around a window
//  [x] the system's own error box
//  [ ] a mirror of the controls for screen readers (describeControls)
//  [x] the desktop's colour scheme (colorScheme, SchemeChanged)
//
// What it handles:
// - Windows: one top-level tool window per form (small caption whose only button is the close
//   box, a thin frame that cannot be resized, no taskbar button of its own), placed by its outer
//   corner and sized by its client area. All are owned by a hidden application window whose text
//   is the title and whose icon is MAINICON: the program's one taskbar entry. Minimizing and
//   restoring it from the taskbar hides and shows the forms, as Windows does with owned windows.
//   Its taskbar thumbnail and live preview are the main window's picture (taskbar_preview.h).
// - Viewers: an overlapped window with a sizing border and a maximize box, owned like the others
//   (no taskbar button of its own), no smaller than 160 × 120 (WM_GETMINMAXINFO). WM_SIZE gives
//   it a new DIB section of the new client size, which starts as the old picture (Windows paints
//   from it while the border is dragged, before the layer has drawn it), and Resized.
// - Modal showing: the dialog is owned by the main window, which is disabled (EnableWindow) while
//   the dialog is up, so Windows keeps the dialog above it and brings it forward on a click.
// - Pixels: each window's image is a DIB section; WM_PAINT is answered from it, also while Windows
//   runs its own move loop.
// - Input: mouse presses and releases with capture (SetCapture), double clicks by the system's
//   double-click time and rectangle; a capture taken away (WM_CAPTURECHANGED, WM_CANCELMODE) as a
//   lost capture; motion while a button pressed in the window holds the capture (the waiting
//   moves as one); the wheels (WM_MOUSEWHEEL, WM_MOUSEHWHEEL) at the pointer in client
//   coordinates; keys by virtual-key code with Shift, Ctrl and Alt (VK_ADD and VK_OEM_PLUS as +,
//   VK_SUBTRACT and VK_OEM_MINUS as -, '0' and VK_NUMPAD0 as 0), a held key's repeats marked as
//   such. The close box, the system menu's Close and Alt+F4 reach the toolkit as one close
//   request each: Windows turns Alt+F4 into the system menu's Close, and the toolkit never sees it
//   as a key.
// - The desktop: its density (GetDpiForWindow where Windows has it, else LOGPIXELSY), its colour
//   scheme (GetSysColor, at start and on WM_SYSCOLORCHANGE), log-off and shut-down (the session
//   may end; the program then ends as when its main window is closed), its error box (MessageBoxW),
//   also for a start that fails before any window exists.
// - Errors: no C++ exception crosses a window procedure; one raised while a message is handled is
//   kept and thrown again from the call that made Windows handle it (procedure_guard.h).
//
// What it leaves alone: the forms' own icons (tool windows show none), mouse motion without a
// button held, key releases and typed characters, resizing windows other than viewers, and a
// change of density while running (a window moved
// to a monitor of another density keeps its layout and its pixels).

#include <memory>
#include <string>

#include "platform/display.h"

namespace platform {

// Opens the Windows desktop of this session through Win32 and GDI; throws DisplayUnavailable.
std::unique_ptr<Display> openWin32Display(const std::string& applicationTitle);

}  // namespace platform
