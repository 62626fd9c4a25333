/*
 * Keeps a DIB section and the memory device context it is selected into as one unit: between calls
 * either both exist or neither does. make builds the pair, remake carries the old picture into a
 * new pair, and draw copies out of it. A failed make leaves everything null, so made() alone tells
 * whether there are pixels.
 */
#include "platform/win32/dib_image.h"

#include <algorithm>
#include <utility>

namespace platform::win32 {

DibImage::~DibImage() {
  release();
}

void DibImage::release() {
  if (dc_ != nullptr) {
    // GDI does not delete a bitmap that is still selected into a device context, so the previous
    // one goes back first.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  previous_ = nullptr;
  bits_ = nullptr;
  size_ = {};
}

bool DibImage::make(Size size) {
  release();
  if (size.width <= 0 || size.height <= 0) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size.width;
  info.bmiHeader.biHeight = -size.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  dc_ = CreateCompatibleDC(nullptr);
  if (bitmap_ == nullptr || dc_ == nullptr || bits == nullptr) {
    release();
    return false;
  }
  previous_ = SelectObject(dc_, bitmap_);
  bits_ = static_cast<std::uint32_t*>(bits);
  size_ = size;
  return true;
}

bool DibImage::remake(Size size) {
  DibImage old;
  std::swap(old.dc_, dc_);
  std::swap(old.bitmap_, bitmap_);
  std::swap(old.previous_, previous_);
  std::swap(old.bits_, bits_);
  std::swap(old.size_, size_);
  // The old handles now sit in `old`, so the release inside make finds only nulls; the destructor
  // of `old` frees them on either return.
  if (!make(size)) return false;
  // draw clips to the old size: going from 100 × 50 to 120 × 40 copies 100 × 40.
  if (old.made()) old.draw(dc_, {0, 0, size.width, size.height});
  return true;
}

SurfaceView DibImage::pixels() const {
  if (!made()) return {};
  GdiFlush();  // GDI may still be reading the pixels
  return {reinterpret_cast<Color*>(bits_), size_.width, size_.height, size_.width};
}

void DibImage::draw(HDC target, const Rect& area) const {
  const Rect r = area.intersected({0, 0, size_.width, size_.height});
  if (!made() || r.empty()) return;
  BitBlt(target, r.left, r.top, r.width, r.height, dc_, r.left, r.top, SRCCOPY);
}

}  // namespace platform::win32
