#pragma once

#include <windows.h>

#include "platform/geometry.h"
#include "platform/surface_view.h"

namespace platform::win32 {

// The taskbar thumbnail and the live preview (Alt+Tab, hovering the taskbar button) of the
// program's taskbar entry, a hidden window of no size of its own: the desktop window manager is
// told to ask the program for them (DWMWA_FORCE_ICONIC_REPRESENTATION, DWMWA_HAS_ICONIC_BITMAP)
// and gets the main window's pixels. The entry keeps its text, the title. dwmapi.dll is loaded
// from the system's folder when the preview is enabled; where it is missing (Wine, old Windows)
// or refuses, nothing changes and the desktop shows its default.
class TaskbarPreview {
 public:
  TaskbarPreview() = default;
  ~TaskbarPreview();
  TaskbarPreview(const TaskbarPreview&) = delete;
  TaskbarPreview& operator=(const TaskbarPreview&) = delete;

  // Asks the desktop window manager to take `entry`'s pictures from the program.
  void enable(HWND entry);
  bool enabled() const { return entry_ != nullptr; }

  // WM_DWMSENDICONICTHUMBNAIL: `window` fitted within `limit`.
  void sendThumbnail(const SurfaceView& window, Size limit) const;
  // WM_DWMSENDICONICLIVEPREVIEWBITMAP: `window` at its size, its client area at `clientOffset`
  // from the entry's corner.
  void sendLivePreview(const SurfaceView& window, Point clientOffset) const;
  // The window's pixels changed: the pictures are asked for again when next shown.
  void invalidate() const;

 private:
  using SetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
  using SetIconicThumbnailFn = HRESULT(WINAPI*)(HWND, HBITMAP, DWORD);
  using SetIconicLivePreviewBitmapFn = HRESULT(WINAPI*)(HWND, HBITMAP, POINT*, DWORD);
  using InvalidateIconicBitmapsFn = HRESULT(WINAPI*)(HWND);

  bool load();

  HMODULE dwmapi_ = nullptr;
  SetWindowAttributeFn setWindowAttribute_ = nullptr;
  SetIconicThumbnailFn setIconicThumbnail_ = nullptr;
  SetIconicLivePreviewBitmapFn setIconicLivePreviewBitmap_ = nullptr;
  InvalidateIconicBitmapsFn invalidateIconicBitmaps_ = nullptr;
  HWND entry_ = nullptr;
};

}  // namespace platform::win32
