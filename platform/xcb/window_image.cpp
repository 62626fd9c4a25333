#include "platform/xcb/window_image.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>

#include "platform/os/page_advice.h"
#include "platform/xcb/put_image_pieces.h"

namespace platform::xcb {

WindowImage::~WindowImage() {
  releaseShared();
}

void WindowImage::shareMemory(int width, int height) {
  const std::size_t stride = paddedRowBytes(width, format_->bitsPerPixel, format_->scanlinePad);
  const int id = shmget(IPC_PRIVATE, stride * height, IPC_CREAT | 0600);
  if (id < 0) return;
  void* address = shmat(id, nullptr, 0);
  // The segment goes when both sides have detached, so nothing is left behind if the program
  // dies from here on. (Linux lets the server attach a segment marked for removal.)
  shmctl(id, IPC_RMID, nullptr);
  if (address != reinterpret_cast<void*>(-1)) {
    shared_ = static_cast<std::uint8_t*>(address);
    prefaultForWriting(shared_, stride * height);  // the first paint writes all of it
    width_ = width;
    height_ = height;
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
      releaseShared();
      return false;
    }
  }
  return true;
}

void WindowImage::put(xcb_drawable_t drawable, xcb_gcontext_t gc, const PixelSurface& surface,
                      Rect r) {
  r = r.intersected({0, 0, surface.width(), surface.height()});
  if (r.empty()) return;
  if (sharedReady() && r.right() <= width_ && r.bottom() <= height_)
    putShared(drawable, gc, surface, r);
  else
    putInPieces(drawable, gc, surface, r);
}

void WindowImage::putShared(xcb_drawable_t drawable, xcb_gcontext_t gc, const PixelSurface& surface,
                            const Rect& r) {
  if (serverReading_) {
    // The server copies a shared image while it handles the request: any later reply means it
    // is done with the segment.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    serverReading_ = false;
  }
  const std::size_t bytesPerPixel = static_cast<std::size_t>(format_->bitsPerPixel) / 8;
  convertRect(surface, r, *format_, shared_ + r.top * stride_ + r.left * bytesPerPixel, stride_);
  xcb_shm_put_image(connection_, drawable, gc, static_cast<std::uint16_t>(width_),
                    static_cast<std::uint16_t>(height_), static_cast<std::uint16_t>(r.left),
                    static_cast<std::uint16_t>(r.top), static_cast<std::uint16_t>(r.width),
                    static_cast<std::uint16_t>(r.height), static_cast<std::int16_t>(r.left),
                    static_cast<std::int16_t>(r.top), depth_, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
                    segment_, 0);
  serverReading_ = true;
}

void WindowImage::putInPieces(xcb_drawable_t drawable, xcb_gcontext_t gc,
                              const PixelSurface& surface, const Rect& r) {
  // Asked only here: enabling big requests costs a round trip that shared memory never needs.
  const std::size_t maxRequestBytes =
      static_cast<std::size_t>(xcb_get_maximum_request_length(connection_)) * 4;
  for (const Rect& piece :
       putImagePieces(r, maxRequestBytes, format_->bitsPerPixel, format_->scanlinePad)) {
    const std::size_t stride =
        paddedRowBytes(piece.width, format_->bitsPerPixel, format_->scanlinePad);
    piece_.resize(stride * piece.height);
    convertRect(surface, piece, *format_, piece_.data(), stride);
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, gc,
                  static_cast<std::uint16_t>(piece.width), static_cast<std::uint16_t>(piece.height),
                  static_cast<std::int16_t>(piece.left), static_cast<std::int16_t>(piece.top), 0,
                  depth_, static_cast<std::uint32_t>(piece_.size()), piece_.data());
  }
}

}  // namespace platform::xcb
