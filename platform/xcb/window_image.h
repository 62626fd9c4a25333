#pragma once

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixel_surface.h"
#include "platform/xcb/pixel_format.h"

namespace platform::xcb {

// The pixels of one window, which the layer draws into and which go to the server from here.
// With MIT-SHM on a screen that stores pixels as the layer does (32-bit 0x00RRGGBB) the layer
// draws straight into the shared segment. On other screens (16-bit, 8-bit) it draws into a buffer
// of the image's own, converted into the segment as it is put; without shared memory that buffer
// goes out in PutImage requests, in pieces under the request size limit.
class WindowImage {
 public:
  WindowImage(xcb_connection_t* connection, const PixelFormat& format, std::uint8_t depth,
              Size size)
      : connection_(connection), format_(&format), depth_(depth), size_(size) {}
  ~WindowImage();
  WindowImage(const WindowImage&) = delete;
  WindowImage& operator=(const WindowImage&) = delete;

  // Sets up a shared segment for the window's pixels, its pages mapped in for the first paint;
  // the server's answer is read at the first put, so nothing waits here. An image that already
  // has pixels keeps them.
  void shareMemory();
  // The pixels to draw into, made at the first call; empty when they cannot be made. When the
  // server may still be reading the last frame put from them, waits until it has.
  SurfaceView pixels();
  // Sends the rectangles `rects` of the pixels to `drawable` without waiting for the server.
  void put(xcb_drawable_t drawable, xcb_gcontext_t gc, std::span<const Rect> rects);
  // Whether a frame has gone to the server: an exposure can then be answered from the image.
  bool holdsFrame() const { return holdsFrame_; }
  // The window was hidden: what it shows when it comes back is for the form to draw.
  void forgetFrame() { holdsFrame_ = false; }
  // The server would not attach the shared segment (a display on another machine, say): other
  // windows need not try either.
  bool sharingRefused() const { return refused_; }

 private:
  bool drawsIntoSegment() const { return shared_ != nullptr && format_->isPlain32(); }
  bool sharedReady();
  void settleAttach();
  void leaveSegment();
  void waitUntilServerRead();
  void putShared(xcb_drawable_t drawable, xcb_gcontext_t gc, const Rect& r);
  void putInPieces(xcb_drawable_t drawable, xcb_gcontext_t gc, const Rect& r);
  void releaseShared();

  xcb_connection_t* connection_;
  const PixelFormat* format_;
  std::uint8_t depth_;
  Size size_;
  PixelSurface buffer_;  // the drawing buffer when the layer does not draw into the segment
  std::size_t stride_ = 0;
  std::uint8_t* shared_ = nullptr;
  xcb_shm_seg_t segment_ = 0;
  xcb_void_cookie_t attach_{};
  xcb_get_input_focus_cookie_t attachSettled_{};  // a reply after the attach
  bool attachChecked_ = false;
  bool attached_ = false;
  bool refused_ = false;
  xcb_get_input_focus_cookie_t readSettled_{};  // a reply after the last put from the segment
  bool serverReading_ = false;                  // that put may not have been read yet
  bool holdsFrame_ = false;
  std::vector<std::uint8_t> piece_;
};

}  // namespace platform::xcb
