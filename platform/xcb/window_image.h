#pragma once

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/xcb/pixel_format.h"

namespace platform::xcb {

// The pixels of one window on their way to the server: a shared-memory image the size of the
// window when MIT-SHM works, else PutImage requests in pieces under the request size limit.
class WindowImage {
 public:
  WindowImage(xcb_connection_t* connection, const PixelFormat& format, std::uint8_t depth)
      : connection_(connection), format_(&format), depth_(depth) {}
  ~WindowImage();
  WindowImage(const WindowImage&) = delete;
  WindowImage& operator=(const WindowImage&) = delete;

  // Sets up a shared segment for `width` × `height` pixels, its pages mapped in for the first
  // paint; the server's answer is read at the first put, so nothing waits here.
  void shareMemory(int width, int height);
  // Sends the pixels of `r` (clipped to the surface) to `drawable`.
  void put(xcb_drawable_t drawable, xcb_gcontext_t gc, const PixelSurface& surface, Rect r);
  // The server would not attach the shared segment (a display on another machine, say): other
  // windows need not try either.
  bool sharingRefused() const { return refused_; }

 private:
  bool sharedReady();
  void settleAttach();
  void putShared(xcb_drawable_t drawable, xcb_gcontext_t gc, const PixelSurface& surface,
                 const Rect& r);
  void putInPieces(xcb_drawable_t drawable, xcb_gcontext_t gc, const PixelSurface& surface,
                   const Rect& r);
  void releaseShared();

  xcb_connection_t* connection_;
  const PixelFormat* format_;
  std::uint8_t depth_;
  int width_ = 0;
  int height_ = 0;
  std::size_t stride_ = 0;
  std::uint8_t* shared_ = nullptr;
  xcb_shm_seg_t segment_ = 0;
  xcb_void_cookie_t attach_{};
  xcb_get_input_focus_cookie_t attachSettled_{};  // a reply after the attach
  bool attachChecked_ = false;
  bool attached_ = false;
  bool refused_ = false;
  bool serverReading_ = false;  // a put from the segment may not have been read yet
  std::vector<std::uint8_t> piece_;
};

}  // namespace platform::xcb
