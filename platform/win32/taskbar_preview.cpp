#include "platform/win32/taskbar_preview.h"

#include <cstring>
#include <string>

#include "platform/win32/iconic_bitmap.h"
#include "platform/win32/system_function.h"

namespace platform::win32 {

namespace {

// Attributes of dwmapi.h (Windows 7 and later), named here so that no newer SDK is needed.
constexpr DWORD kForceIconicRepresentation = 7;  // DWMWA_FORCE_ICONIC_REPRESENTATION
constexpr DWORD kHasIconicBitmap = 10;           // DWMWA_HAS_ICONIC_BITMAP

// dwmapi.dll of the system's folder, never one beside the program.
HMODULE loadFromSystemFolder(const wchar_t* name) {
  if (HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
  // Windows without the flag (7 before KB2533623): by the folder's full path.
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring(folder, length) + L"\\" + name;
  return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// A DIB section holding `bitmap`, for the desktop window manager, which copies it.
HBITMAP bitmapOf(const IconicBitmap& bitmap) {
  if (bitmap.pixels.empty()) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = bitmap.size.width;
  info.bmiHeader.biHeight = -bitmap.size.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP handle = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (handle == nullptr || bits == nullptr) return handle;
  std::memcpy(bits, bitmap.pixels.data(), bitmap.pixels.size() * sizeof(bitmap.pixels[0]));
  return handle;
}

}  // namespace

TaskbarPreview::~TaskbarPreview() {
  if (dwmapi_ != nullptr) FreeLibrary(dwmapi_);
}

bool TaskbarPreview::load() {
  if (dwmapi_ != nullptr) return true;
  dwmapi_ = loadFromSystemFolder(L"dwmapi.dll");
  if (dwmapi_ == nullptr) return false;
  setWindowAttribute_ = lookUp<SetWindowAttributeFn>(dwmapi_, "DwmSetWindowAttribute");
  setIconicThumbnail_ = lookUp<SetIconicThumbnailFn>(dwmapi_, "DwmSetIconicThumbnail");
  setIconicLivePreviewBitmap_ =
      lookUp<SetIconicLivePreviewBitmapFn>(dwmapi_, "DwmSetIconicLivePreviewBitmap");
  invalidateIconicBitmaps_ =
      lookUp<InvalidateIconicBitmapsFn>(dwmapi_, "DwmInvalidateIconicBitmaps");
  if (setWindowAttribute_ && setIconicThumbnail_ && setIconicLivePreviewBitmap_ &&
      invalidateIconicBitmaps_)
    return true;
  FreeLibrary(dwmapi_);
  dwmapi_ = nullptr;
  return false;
}

void TaskbarPreview::enable(HWND entry) {
  if (!load()) return;
  const BOOL on = TRUE;
  if (FAILED(setWindowAttribute_(entry, kForceIconicRepresentation, &on, sizeof(on))) ||
      FAILED(setWindowAttribute_(entry, kHasIconicBitmap, &on, sizeof(on))))
    return;  // no composition, or a window manager that will not: its default stays
  entry_ = entry;
}

void TaskbarPreview::sendThumbnail(const SurfaceView& window, Size limit) const {
  if (!enabled()) return;
  if (const HBITMAP bitmap = bitmapOf(iconicBitmapOf(window, limit))) {
    setIconicThumbnail_(entry_, bitmap, 0);
    DeleteObject(bitmap);
  }
}

void TaskbarPreview::sendLivePreview(const SurfaceView& window, Point clientOffset) const {
  if (!enabled()) return;
  if (const HBITMAP bitmap = bitmapOf(iconicBitmapOf(window, {window.width, window.height}))) {
    POINT offset{clientOffset.x, clientOffset.y};
    setIconicLivePreviewBitmap_(entry_, bitmap, &offset, 0);
    DeleteObject(bitmap);
  }
}

void TaskbarPreview::invalidate() const {
  if (enabled()) invalidateIconicBitmaps_(entry_);
}

}  // namespace platform::win32
