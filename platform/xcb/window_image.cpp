#include "platform/xcb/window_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/os/page_advice.h"
#include "platform/xcb/put_image_pieces.h"

namespace platform::xcb {

WindowImage::~WindowImage() {
  if (serverReading_) xcb_discard_reply(connection_, readSettled_.sequence);
  releaseShared();
}

void WindowImage::shareMemory() {
  if (shared_ != nullptr || buffer_.width() > 0) return;
  const std::size_t stride =
      paddedRowBytes(size_.width, format_->bitsPerPixel, format_->scanlinePad);
  const std::size_t bytes = stride * static_cast<std::size_t>(size_.height);
  if (bytes == 0) return;
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) return;
  void* address = shmat(id, nullptr, 0);
  // The segment goes when both sides have detached, so nothing is left behind if the program
  // dies from here on. (Linux lets the server attach a segment marked for removal.)
  shmctl(id, IPC_RMID, nullptr);
  if (address != reinterpret_cast<void*>(-1)) {
    shared_ = static_cast<std::uint8_t*>(address);
    prefaultForWriting(shared_, bytes);  // the first paint writes all of it
    stride_ = stride;
    segment_ = xcb_generate_id(connection_);
    attach_ = xcb_shm_attach_checked(connection_, segment_, static_cast<std::uint32_t>(id), 0);
    // Its reply arrives while the window is painted, and shows that the attach was handled,
    // so checking the attach at the first put needs no further round trip.
    attachSettled_ = xcb_get_input_focus(connection_);
  }
}

void WindowImage::releaseShared() {
  if (shared_ == nullptr) return;
  // A window shown but never painted has the server's answers still waiting.
  if (!attachChecked_) settleAttach();
  if (attached_) xcb_shm_detach(connection_, segment_);
  attached_ = false;
  shmdt(shared_);
  shared_ = nullptr;
}

SurfaceView WindowImage::pixels() {
  if (drawsIntoSegment()) {
    waitUntilServerRead();
    return {reinterpret_cast<Color*>(shared_), size_.width, size_.height,
            static_cast<int>(stride_ / sizeof(Color))};
  }
  if (buffer_.width() != size_.width || buffer_.height() != size_.height) {
    if (!buffer_.tryResize(size_.width, size_.height)) return {};
  }
  return buffer_.view();
}

void WindowImage::waitUntilServerRead() {
  if (!serverReading_) return;
  // The server copies a shared image while it handles the request: a reply to a later request
  // means it is done with the segment.
  std::free(xcb_get_input_focus_reply(connection_, readSettled_, nullptr));
  serverReading_ = false;
}

void WindowImage::settleAttach() {
  std::free(xcb_get_input_focus_reply(connection_, attachSettled_, nullptr));
  xcb_generic_error_t* error = xcb_request_check(connection_, attach_);
  attachChecked_ = true;
  attached_ = error == nullptr && !xcb_connection_has_error(connection_);
  refused_ = error != nullptr;
  std::free(error);
}

bool WindowImage::sharedReady() {
  if (shared_ == nullptr) return false;
  if (!attachChecked_) {
    settleAttach();
    if (!attached_) {
      leaveSegment();  // nothing attached on the server's side
      return false;
    }
  }
  return true;
}

void WindowImage::leaveSegment() {
  // The layer drew into the segment: its pixels move to a buffer of the image's own.
  if (drawsIntoSegment()) {
    if (buffer_.tryResize(size_.width, size_.height)) {
      for (int y = 0; y < size_.height; ++y) {
        const auto* row = reinterpret_cast<const Color*>(shared_ + y * stride_);
        std::copy(row, row + size_.width, buffer_.row(y));
      }
    } else {
      holdsFrame_ = false;  // the frame is lost; the next exposure draws the window again
    }
  }
  // Released with no detach: the attach was refused.
  attach_ = {};
  attachSettled_ = {};
  shmdt(shared_);
  shared_ = nullptr;
}

void WindowImage::put(xcb_drawable_t drawable, xcb_gcontext_t gc, std::span<const Rect> rects) {
  const Rect whole{0, 0, size_.width, size_.height};
  const bool shared = sharedReady();
  if (!shared && buffer_.width() == 0) return;  // nothing was drawn
  // A conversion into the segment must wait until the server has read the last frame.
  if (shared && !drawsIntoSegment()) waitUntilServerRead();
  bool sent = false;
  for (const Rect& dirty : rects) {
    const Rect r = dirty.intersected(whole);
    if (r.empty()) continue;
    if (shared)
      putShared(drawable, gc, r);
    else
      putInPieces(drawable, gc, r);
    sent = true;
  }
  if (!sent) return;
  holdsFrame_ = true;
  if (shared) {
    // Asked now and read when the pixels are next written, by which time it has mostly come.
    // A reply to it also settles every earlier put.
    if (serverReading_) xcb_discard_reply(connection_, readSettled_.sequence);
    readSettled_ = xcb_get_input_focus(connection_);
    serverReading_ = true;
  }
}

void WindowImage::putShared(xcb_drawable_t drawable, xcb_gcontext_t gc, const Rect& r) {
  const std::size_t bytesPerPixel = static_cast<std::size_t>(format_->bitsPerPixel) / 8;
  if (!drawsIntoSegment())
    convertRect(buffer_.view(), r, *format_, shared_ + r.top * stride_ + r.left * bytesPerPixel,
                stride_);
  xcb_shm_put_image(connection_, drawable, gc, static_cast<std::uint16_t>(size_.width),
                    static_cast<std::uint16_t>(size_.height), static_cast<std::uint16_t>(r.left),
                    static_cast<std::uint16_t>(r.top), static_cast<std::uint16_t>(r.width),
                    static_cast<std::uint16_t>(r.height), static_cast<std::int16_t>(r.left),
                    static_cast<std::int16_t>(r.top), depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
                    segment_, 0);
}

void WindowImage::putInPieces(xcb_drawable_t drawable, xcb_gcontext_t gc, const Rect& r) {
  // Asked only here: enabling big requests costs a round trip that shared memory never needs.
  const std::size_t maxRequestBytes =
      static_cast<std::size_t>(xcb_get_maximum_request_length(connection_)) * 4;
  for (const Rect& piece :
       putImagePieces(r, maxRequestBytes, format_->bitsPerPixel, format_->scanlinePad)) {
    const std::size_t stride =
        paddedRowBytes(piece.width, format_->bitsPerPixel, format_->scanlinePad);
    piece_.resize(stride * piece.height);
    convertRect(buffer_.view(), piece, *format_, piece_.data(), stride);
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, gc,
                  static_cast<std::uint16_t>(piece.width), static_cast<std::uint16_t>(piece.height),
                  static_cast<std::int16_t>(piece.left), static_cast<std::int16_t>(piece.top), 0,
                  depth_, static_cast<std::uint32_t>(piece_.size()), piece_.data());
  }
}

}  // namespace platform::xcb
