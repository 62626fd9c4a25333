/* The least a Windows program can do to show the cover as Corvuline's main window does: a tool
 * window of the same style, place and client size, which on WM_PAINT draws a BMP file (loaded
 * before the window is made) at the place of the diagram area. The yardstick that
 * measure_startup_wine.py times corvuline.exe's first frame against under Wine.
 *
 * Usage: plain_image_window_win32 PICTURE.bmp
 * Runs until its window is closed. Exit code 2 when the picture cannot be loaded. */
#include <windows.h>

enum {
  LEFT = 185,
  TOP = 135,
  CLIENT_WIDTH = 633,
  CLIENT_HEIGHT = 466,
  PICTURE_X = 176,
  PICTURE_Y = 8
};

static HBITMAP picture;

static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, picture);
    BITMAP size;
    GetObjectW(picture, sizeof size, &size);
    BitBlt(dc, PICTURE_X, PICTURE_Y, size.bmWidth, size.bmHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    EndPaint(window, &paint);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

int main(void) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count != 2) return 2;
  picture = (HBITMAP)LoadImageW(NULL, arguments[1], IMAGE_BITMAP, 0, 0,
                                LR_LOADFROMFILE | LR_CREATEDIBSECTION);
  if (picture == NULL) return 2;

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  WNDCLASSW window_class = {0};
  window_class.lpfnWndProc = window_proc;
  window_class.hInstance = GetModuleHandleW(NULL);
  window_class.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
  window_class.lpszClassName = L"PlainImageWindow";
  RegisterClassW(&window_class);
  RECT outer = {0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
  AdjustWindowRectEx(&outer, style, FALSE, WS_EX_TOOLWINDOW);
  HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, L"PlainImageWindow", L"Plain image window", style,
                                LEFT, TOP, outer.right - outer.left, outer.bottom - outer.top, NULL,
                                NULL, window_class.hInstance, NULL);
  ShowWindow(window, SW_SHOW);
  MSG message;
  while (GetMessageW(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
