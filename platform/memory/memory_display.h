#pragma once

// The display in memory, for headless tests and benchmarks.
//
// What it implements of the display contract (platform/display.h):
//  [x] windows of fixed size at their place, caption, icon, main and dialog roles
//  [x] a modal window above its owner (setModalFor)
//  [x] pixels kept by the display; exposures answered from them after the first present
//  [x] mouse presses and releases, double clicks counted
//        input as the test queues it
//  [x] keys with Shift, Ctrl and Alt; a held key's repeats marked as repeat
//  [x] CaptureLost when the system takes the mouse away
//  [x] CloseRequest, Activated, Moved
//  [x] resizable viewer windows, Resized with pixels of the new size
//        as the test resizes them
//  [x] pointer motion while a button is held; the wheel and a trackpad's scroll
//  [x] keys +, - and 0 on the main keyboard and the keypad
//  [x] Quit when the session ends
//  [x] the screen's size
//  [x] the work area of a monitor and the frame around a window
//        as the test sets them
//  [ ] the system's own error box
//  [x] a mirror of the controls for screen readers (describeControls)
//  [ ] the desktop's colour scheme (colorScheme, SchemeChanged)

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/pixel_surface.h"

namespace platform {

// A display that keeps its windows in memory: what the toolkit asked of each window can be read
// back, and events queued here reach the application at its next look for input. Headless tests
// and benchmarks run the real windows on it.
// Handles: every Display call, kept as a record per window (Window below), and the events a test
// queues. Leaves alone: a screen, a window manager and input devices; nothing happens by itself,
// so it has no openDisplay and no program runs on it.
class MemoryDisplay : public Display {
 public:
  // The value of a window's screen image where nothing has been presented: no colour the toolkit
  // draws, whose pixels leave the top byte 0.
  static constexpr Color kScreenNeverDrawn = 0x7F000000;

  struct Window {
    std::string caption;
    Rect rect;  // top-left corner on the screen and client size
    WindowRole role = WindowRole::Main;
    bool shown = false;
    IconImage icon;
    WindowId modalFor = NoWindow;
    PixelSurface pixels;  // the window's own pixels, made when first asked for
    // What reached the screen: the presented rectangles of `pixels`, copied at each present,
    // and kScreenNeverDrawn elsewhere. Made with `pixels`, the same size.
    PixelSurface screen;
    std::vector<Rect> presented;  // the rectangles of the last present, cut to the window
    int presentCount = 0;
    std::vector<AccessibleControl> controls;  // as last described, while mirrorControls holds
    int describeCount = 0;
  };

  WindowId createWindow(const std::string& caption, const Rect& screenRect,
                        WindowRole role) override;
  void destroyWindow(WindowId id) override;
  void setCaption(WindowId id, const std::string& caption) override;
  void setIcon(WindowId id, const IconImage& icon) override;
  void setPosition(WindowId id, Point position) override;
  void show(WindowId id) override;
  void hide(WindowId id) override;
  void activate(WindowId id) override;
  void setModalFor(WindowId modal, WindowId parent) override;
  SurfaceView windowSurface(WindowId id) override;
  void present(WindowId id, std::span<const Rect> dirty) override;
  // Hands the queued events over. There is nothing else to wait for: waiting with an empty queue
  // is a fault of the caller, reported as std::logic_error.
  void pumpEvents(const Sink& sink, bool wait) override;
  bool describesControls() const override { return mirrorControls_; }
  void describeControls(WindowId id, std::span<const AccessibleControl> controls) override;
  Size screenSize() const override { return screenSize_; }
  // One monitor: the work area set here, else the whole screen.
  Rect workArea(const Rect&) override {
    return workArea_.empty() ? Rect{0, 0, screenSize_.width, screenSize_.height} : workArea_;
  }
  FrameInsets frameInsets(WindowId) override { return frame_; }
  int pixelsPerInch() const override { return pixelsPerInch_; }
  int bitsPerPixel() const override { return bitsPerPixel_; }

  // Queues an event for window `id` (0: the session).
  void queue(WindowId id, Message message) { events_.emplace_back(id, std::move(message)); }

  // The window with `id`, or null once it is destroyed (or never was).
  const Window* window(WindowId id) const;
  // The windows that exist, in creation order.
  std::vector<WindowId> windows() const;
  // The shown windows whose caption is `caption`, in creation order.
  std::vector<WindowId> shownWindowsCaptioned(const std::string& caption) const;
  // The window last activated, 0 when none was or it is gone.
  WindowId activeWindow() const { return window(active_) != nullptr ? active_ : NoWindow; }

  void setScreenSize(Size size) { screenSize_ = size; }
  // What a taskbar leaves of the screen, and the frame every window gets.
  void setWorkArea(const Rect& area) { workArea_ = area; }
  void setFrameInsets(const FrameInsets& frame) { frame_ = frame; }
  void setPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }
  void setBitsPerPixel(int bpp) { bitsPerPixel_ = bpp; }
  // The user resized viewer window `id` to a client area of `size`: queues Resized, and its
  // pixels take that size at the next windowSurface. Windows of other roles are of fixed size.
  void resizeWindow(WindowId id, Size size);
  // While `refuse` holds, windows get no pixels, as when memory runs out.
  void refuseWindowPixels(bool refuse) { refusePixels_ = refuse; }
  // While `on` holds, the display keeps what each window's controls are described as, as a
  // display that mirrors them for a screen reader does.
  void mirrorControls(bool on) { mirrorControls_ = on; }

 private:
  Window* find(WindowId id);

  std::map<WindowId, Window> windows_;
  std::deque<std::pair<WindowId, Message>> events_;
  std::uintptr_t windowsMade_ = 0;
  WindowId active_ = NoWindow;
  Size screenSize_{1024, 768};
  Rect workArea_;
  FrameInsets frame_;
  int pixelsPerInch_ = 96;
  int bitsPerPixel_ = 32;
  bool refusePixels_ = false;
  bool mirrorControls_ = false;
};

}  // namespace platform
