#include "platform/win32/win32_display.h"

#include <windows.h>
#include <windowsx.h>

#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <utility>

#include "platform/click_counter.h"
#include "platform/color.h"
#include "platform/win32/dib_image.h"
#include "platform/win32/procedure_guard.h"
#include "platform/win32/scheme_colors.h"
#include "platform/win32/system_function.h"
#include "platform/win32/taskbar_preview.h"
#include "platform/win32/virtual_keys.h"
#include "platform/win32/wheel_message.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_frame.h"
#include "platform/win32/work_area.h"

namespace platform {

namespace {

using namespace win32;

constexpr wchar_t kFormClass[] = L"CorvulineForm";
constexpr wchar_t kApplicationClass[] = L"CorvulineApplication";
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS;
constexpr DWORD kFormExStyle = WS_EX_TOOLWINDOW;
// A viewer is an overlapped window with a sizing border and a maximize box; owned, it has no
// taskbar button of its own either.
constexpr DWORD kViewerStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPSIBLINGS;
constexpr DWORD kViewerExStyle = 0;
constexpr Size kViewerSmallestClient{160, 120};
constexpr DWORD kApplicationStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;

DWORD styleOf(WindowRole role) {
  return role == WindowRole::Viewer ? kViewerStyle : kFormStyle;
}

DWORD exStyleOf(WindowRole role) {
  return role == WindowRole::Viewer ? kViewerExStyle : kFormExStyle;
}

std::wstring wide(const std::string& utf8) {
  const std::u16string text = utf16FromUtf8(utf8);
  return {text.begin(), text.end()};
}

// Functions of user32 that only newer Windows has, looked up once.
struct NewerUser32 {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  using SetProcessDpiAwarenessContextFn = BOOL(WINAPI*)(HANDLE);

  NewerUser32() {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return;
    getDpiForWindow = lookUp<GetDpiForWindowFn>(user32, "GetDpiForWindow");
    adjustWindowRectExForDpi =
        lookUp<AdjustWindowRectExForDpiFn>(user32, "AdjustWindowRectExForDpi");
    setProcessDpiAwarenessContext =
        lookUp<SetProcessDpiAwarenessContextFn>(user32, "SetProcessDpiAwarenessContext");
  }

  GetDpiForWindowFn getDpiForWindow = nullptr;
  AdjustWindowRectExForDpiFn adjustWindowRectExForDpi = nullptr;
  SetProcessDpiAwarenessContextFn setProcessDpiAwarenessContext = nullptr;
};

class Win32Display;

// The layer names a window by its HWND.
Display::WindowId idOf(HWND hwnd) {
  return Display::WindowId{reinterpret_cast<std::uintptr_t>(hwnd)};
}

struct Win32Window {
  Win32Display* display = nullptr;
  Display::WindowId id = Display::NoWindow;
  HWND hwnd = nullptr;
  Size client;
  WindowRole role = WindowRole::Main;
  HWND disabledOwner = nullptr;  // the window this one disabled while it is shown modally
  bool reportsSize = false;      // a viewer, once made at its size: reports each new size
  DibImage image;
};

class Win32Display : public Display {
 public:
  explicit Win32Display(std::string title);
  ~Win32Display() override;

  void open();

  WindowId createWindow(const std::string& caption, const Rect& r, WindowRole role) override;
  void destroyWindow(WindowId id) override;
  void setCaption(WindowId id, const std::string& caption) override;
  void setIcon(WindowId, const IconImage&) override {}  // MAINICON is the program's icon
  void setPosition(WindowId id, Point position) override;
  void show(WindowId id) override;
  void hide(WindowId id) override;
  void activate(WindowId id) override;
  void setModalFor(WindowId modal, WindowId parent) override;
  SurfaceView windowSurface(WindowId id) override;
  void present(WindowId id, std::span<const Rect> dirty) override;
  void pumpEvents(const Sink& sink, bool wait) override;
  bool showSystemErrorBox(const std::string& caption, const std::string& text) override;
  Size screenSize() const override;
  Rect workArea(const Rect& outer) override { return workAreaOfMonitor(outer); }
  FrameInsets frameInsets(WindowId id) override;
  int pixelsPerInch() const override { return pixelsPerInch_; }
  int bitsPerPixel() const override { return bitsPerPixel_; }
  std::optional<ColorScheme> colorScheme() const override { return scheme_; }

  LRESULT formMessage(Win32Window& w, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT applicationMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // No exception leaves a window procedure: it is kept here and thrown again once Windows has
  // returned to the adapter (rethrowFromProcedures).
  ProcedureGuard& procedureGuard() { return guard_; }

 private:
  Win32Window* find(WindowId id);
  Win32Window* mainWindow();
  void post(WindowId id, Message message) { pending_.emplace_back(id, std::move(message)); }
  // Posts `message`, or puts it in place of the last one waiting when that is of the same kind
  // for the same window: only the latest pointer place or size counts.
  void postLatest(WindowId id, Message message);
  FrameInsets frameAtDensity(UINT dpi, WindowRole role = WindowRole::Main) const;
  void mouseDown(Win32Window& w, MouseButton button, LPARAM lParam);
  void mouseUp(Win32Window& w, MouseButton button, WPARAM wParam, LPARAM lParam);
  void keyDown(Win32Window& w, WPARAM virtualKey, LPARAM lParam);
  void mouseMove(Win32Window& w, WPARAM wParam, LPARAM lParam);
  void mouseWheel(Win32Window& w, WPARAM wParam, LPARAM lParam, bool horizontal);
  void resized(Win32Window& w, Size size);
  void limitViewerSize(Win32Window& w, MINMAXINFO& info);
  void captureChanged(Win32Window& w, HWND newCapture);
  void paint(Win32Window& w);
  void keepLayoutAtNewDensity(Win32Window& w, WPARAM wParam, const RECT& suggested);
  // Reads the desktop's scheme; true when it differs from the one read before.
  bool readColorScheme();
  void enableOwner(Win32Window& w);
  void restoreOwner(Win32Window& w);
  void rethrowFromProcedures() { guard_.rethrow(); }
  [[noreturn]] void unavailable(const std::string& reason) const;
  void forwardActivation();
  void sendLivePreview();

  std::string title_;
  HINSTANCE instance_ = GetModuleHandleW(nullptr);
  NewerUser32 user32_;
  HWND application_ = nullptr;
  std::map<WindowId, std::unique_ptr<Win32Window>> windows_;
  std::deque<std::pair<WindowId, Message>> pending_;
  ClickCounter clicks_;
  ProcedureGuard guard_;
  TaskbarPreview preview_;
  bool releasingCapture_ = false;  // the adapter itself gives the capture back
  HWND lastActive_ = nullptr;
  bool activating_ = false;  // the layer itself is activating a window
  int pixelsPerInch_ = 96;
  int bitsPerPixel_ = 32;
  ColorScheme scheme_ = ColorScheme::classicLight();
};

LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    auto* w = static_cast<Win32Window*>(create->lpCreateParams);
    w->hwnd = hwnd;
    w->id = idOf(hwnd);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(w));
  }
  auto* w = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (w == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return w->display->procedureGuard().run(
      LRESULT{0}, [&] { return w->display->formMessage(*w, message, wParam, lParam); });
}

LRESULT CALLBACK applicationProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* display = reinterpret_cast<Win32Display*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (display == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  // A failed WM_QUERYENDSESSION still lets the session end.
  const LRESULT fallback = message == WM_QUERYENDSESSION ? TRUE : 0;
  return display->procedureGuard().run(
      fallback, [&] { return display->applicationMessage(hwnd, message, wParam, lParam); });
}

Win32Display::Win32Display(std::string title) : title_(std::move(title)) {}

void Win32Display::open() {
  // The manifest declares the density awareness; a program built without it gets the same here,
  // before its first window, so that Windows never stretches its pixels.
  if (user32_.setProcessDpiAwarenessContext == nullptr ||
      !user32_.setProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
    SetProcessDPIAware();

  // MAINICON holds an image for each size Windows shows icons at: the large and the small icon
  // are each loaded at the system's size for them, never scaled from another size.
  const auto loadIcon = [&](int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageW(instance_, L"MAINICON", IMAGE_ICON,
                                         GetSystemMetrics(widthMetric),
                                         GetSystemMetrics(heightMetric), LR_SHARED));
  };
  const HICON icon = loadIcon(SM_CXICON, SM_CYICON);
  WNDCLASSEXW application{};
  application.cbSize = sizeof(application);
  application.lpfnWndProc = applicationProc;
  application.hInstance = instance_;
  application.hIcon = icon != nullptr ? icon : LoadIconW(nullptr, IDI_APPLICATION);
  application.hIconSm = loadIcon(SM_CXSMICON, SM_CYSMICON);
  application.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  application.lpszClassName = kApplicationClass;
  WNDCLASSEXW form = application;
  form.lpfnWndProc = formProc;
  form.lpszClassName = kFormClass;
  if (RegisterClassExW(&application) == 0 || RegisterClassExW(&form) == 0)
    unavailable("cannot register the window classes");

  const Point centre = centreOfScreen(screenSize());
  application_ = CreateWindowExW(0, kApplicationClass, wide(title_).c_str(), kApplicationStyle,
                                 centre.x, centre.y, 0, 0, nullptr, nullptr, instance_, this);
  if (application_ == nullptr) unavailable("cannot create the application window");
  // The entry has no size: its thumbnail and preview are the main window's picture.
  preview_.enable(application_);

  if (user32_.getDpiForWindow != nullptr) {
    pixelsPerInch_ = static_cast<int>(user32_.getDpiForWindow(application_));
  } else if (const HDC screen = GetDC(nullptr)) {
    pixelsPerInch_ = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
  }
  if (const HDC screen = GetDC(nullptr)) {
    bitsPerPixel_ = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    ReleaseDC(nullptr, screen);
  }
  readColorScheme();
}

Win32Display::~Win32Display() {
  for (auto& [id, w] : windows_) DestroyWindow(w->hwnd);
  windows_.clear();
  if (application_ != nullptr) DestroyWindow(application_);
  UnregisterClassW(kFormClass, instance_);
  UnregisterClassW(kApplicationClass, instance_);
}

void Win32Display::unavailable(const std::string& reason) const {
  // A program started from Explorer has no console: the error goes to the user in a box of its
  // own before the program ends, as well as to standard error.
  const std::string text = "Cannot open the windows (" + reason + ").";
  MessageBoxW(nullptr, wide(text).c_str(), wide(title_).c_str(),
              MB_OK | MB_ICONERROR | MB_SETFOREGROUND | MB_TASKMODAL);
  throw DisplayUnavailable(reason);
}

Win32Window* Win32Display::find(WindowId id) {
  const auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : it->second.get();
}

Win32Window* Win32Display::mainWindow() {
  for (auto& [id, w] : windows_)
    if (w->role == WindowRole::Main) return w.get();
  return nullptr;
}

Size Win32Display::screenSize() const {
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

FrameInsets Win32Display::frameInsets(WindowId id) {
  if (Win32Window* w = find(id)) return frameOfWindow(w->hwnd);
  return frameAtDensity(static_cast<UINT>(pixelsPerInch_));
}

FrameInsets Win32Display::frameAtDensity(UINT dpi, WindowRole role) const {
  RECT r{0, 0, 0, 0};
  if (user32_.adjustWindowRectExForDpi != nullptr)
    user32_.adjustWindowRectExForDpi(&r, styleOf(role), FALSE, exStyleOf(role), dpi);
  else
    AdjustWindowRectEx(&r, styleOf(role), FALSE, exStyleOf(role));
  return insetsOfAdjustedRect(r.left, r.top, r.right, r.bottom);
}

Display::WindowId Win32Display::createWindow(const std::string& caption, const Rect& r,
                                             WindowRole role) {
  auto owned = std::make_unique<Win32Window>();
  Win32Window& w = *owned;
  w.display = this;
  w.client = {r.width, r.height};
  w.role = role;
  const Rect outer = outerRectOf({r.left, r.top}, w.client,
                                 frameAtDensity(static_cast<UINT>(pixelsPerInch_), role));
  CreateWindowExW(exStyleOf(role), kFormClass, wide(caption).c_str(), styleOf(role), outer.left,
                  outer.top, outer.width, outer.height, application_, nullptr, instance_, &w);
  if (w.hwnd == nullptr) unavailable("cannot create a window");
  giveClientAreaItsSize(w.hwnd, w.client);
  w.reportsSize = role == WindowRole::Viewer;
  windows_.emplace(w.id, std::move(owned));
  rethrowFromProcedures();
  return w.id;
}

void Win32Display::destroyWindow(WindowId id) {
  Win32Window* w = find(id);
  if (w == nullptr) return;
  enableOwner(*w);
  if (lastActive_ == w->hwnd) lastActive_ = nullptr;
  SetWindowLongPtrW(w->hwnd, GWLP_USERDATA, 0);
  DestroyWindow(w->hwnd);
  std::erase_if(pending_, [id](const auto& p) { return p.first == id; });
  windows_.erase(id);
  rethrowFromProcedures();
}

void Win32Display::setCaption(WindowId id, const std::string& caption) {
  if (Win32Window* w = find(id)) SetWindowTextW(w->hwnd, wide(caption).c_str());
}

void Win32Display::setPosition(WindowId id, Point p) {
  if (Win32Window* w = find(id))
    SetWindowPos(w->hwnd, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  rethrowFromProcedures();
}

void Win32Display::show(WindowId id) {
  Win32Window* w = find(id);
  if (w == nullptr) return;
  // The taskbar entry comes with the main window.
  if (w->role == WindowRole::Main && !IsWindowVisible(application_))
    ShowWindow(application_, SW_SHOWNA);
  ShowWindow(w->hwnd, SW_SHOWNA);
  rethrowFromProcedures();
}

void Win32Display::hide(WindowId id) {
  Win32Window* w = find(id);
  if (w == nullptr) return;
  // The owner is enabled first, so that Windows can give it the activation this window leaves;
  // the owner changes back only once the window is hidden, as Windows allows.
  enableOwner(*w);
  ShowWindow(w->hwnd, SW_HIDE);
  restoreOwner(*w);
  if (w->role == WindowRole::Main) ShowWindow(application_, SW_HIDE);
  rethrowFromProcedures();
}

void Win32Display::activate(WindowId id) {
  Win32Window* w = find(id);
  if (w == nullptr || !IsWindowVisible(w->hwnd) || GetActiveWindow() == w->hwnd) return;
  activating_ = true;
  SetForegroundWindow(w->hwnd);
  SetActiveWindow(w->hwnd);
  activating_ = false;
  rethrowFromProcedures();
}

void Win32Display::setModalFor(WindowId modal, WindowId parent) {
  Win32Window* m = find(modal);
  Win32Window* p = find(parent);
  if (m == nullptr || p == nullptr || m == p) return;
  enableOwner(*m);
  SetWindowLongPtrW(m->hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(p->hwnd));
  // EnableWindow answers whether the window was disabled already: then another modal window
  // holds it, and gives it back itself. Disabling it sends it WM_CANCELMODE: a press held on it
  // ends.
  if (!EnableWindow(p->hwnd, FALSE)) m->disabledOwner = p->hwnd;
  rethrowFromProcedures();
}

void Win32Display::enableOwner(Win32Window& w) {
  if (w.disabledOwner == nullptr) return;
  EnableWindow(w.disabledOwner, TRUE);
  w.disabledOwner = nullptr;
}

void Win32Display::restoreOwner(Win32Window& w) {
  const auto application = reinterpret_cast<LONG_PTR>(application_);
  if (GetWindowLongPtrW(w.hwnd, GWLP_HWNDPARENT) != application)
    SetWindowLongPtrW(w.hwnd, GWLP_HWNDPARENT, application);
}

SurfaceView Win32Display::windowSurface(WindowId id) {
  Win32Window* w = find(id);
  if (w == nullptr) return {};
  // Made when first drawn, so a window never shown costs no image.
  if (!w->image.made() && !w->image.make(w->client)) return {};
  return w->image.pixels();
}

void Win32Display::present(WindowId id, std::span<const Rect> dirty) {
  Win32Window* w = find(id);
  if (w == nullptr || !w->image.made() || !IsWindowVisible(w->hwnd)) return;
  if (const HDC dc = GetDC(w->hwnd)) {
    for (const Rect& r : dirty) w->image.draw(dc, r);
    ReleaseDC(w->hwnd, dc);
  }
  if (w->role == WindowRole::Main) preview_.invalidate();
}

void Win32Display::paint(Win32Window& w) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(w.hwnd, &ps);
  const Rect area{ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
                  ps.rcPaint.bottom - ps.rcPaint.top};
  if (w.image.made())
    w.image.draw(dc, area);
  else
    post(w.id, Exposed{area});  // nothing drawn yet: the layer draws it
  EndPaint(w.hwnd, &ps);
}

void Win32Display::mouseDown(Win32Window& w, MouseButton button, LPARAM lParam) {
  const Point local{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  POINT screen{local.x, local.y};
  ClientToScreen(w.hwnd, &screen);
  // The double-click rectangle is centred on the first press.
  const int distance =
      std::max(GetSystemMetrics(SM_CXDOUBLECLK), GetSystemMetrics(SM_CYDOUBLECLK)) / 2;
  const int clicks = clicks_.press(w.id, button, {screen.x, screen.y},
                                   static_cast<std::uint32_t>(GetMessageTime()),
                                   static_cast<int>(GetDoubleClickTime()), distance);
  post(w.id, MouseDown{button, local, clicks});
  if (GetCapture() != w.hwnd) SetCapture(w.hwnd);
}

void Win32Display::mouseUp(Win32Window& w, MouseButton button, WPARAM wParam, LPARAM lParam) {
  post(w.id, MouseUp{button, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}});
  if ((wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0 && GetCapture() == w.hwnd) {
    releasingCapture_ = true;
    ReleaseCapture();
    releasingCapture_ = false;
  }
}

void Win32Display::captureChanged(Win32Window& w, HWND newCapture) {
  // Taken by another window or by the system (Alt+Tab, the Windows key, a box that opens during
  // the press): the press ends without a click, as a release outside would end it.
  if (releasingCapture_ || newCapture == w.hwnd) return;
  post(w.id, CaptureLost{});
}

void Win32Display::keyDown(Win32Window& w, WPARAM virtualKey, LPARAM lParam) {
  const Modifiers modifiers{(GetKeyState(VK_SHIFT) & 0x8000) != 0,
                            (GetKeyState(VK_CONTROL) & 0x8000) != 0,
                            (GetKeyState(VK_MENU) & 0x8000) != 0};
  post(w.id,
       keyDownOf(static_cast<unsigned>(virtualKey), static_cast<std::uint64_t>(lParam), modifiers));
}

void Win32Display::mouseMove(Win32Window& w, WPARAM wParam, LPARAM lParam) {
  // Only a press made in this window holds its capture; outside it the coordinates run on.
  if ((wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0 || GetCapture() != w.hwnd) return;
  postLatest(w.id, MouseMove{{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}});
}

void Win32Display::mouseWheel(Win32Window& w, WPARAM wParam, LPARAM lParam, bool horizontal) {
  POINT pointer{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};  // on the screen
  ScreenToClient(w.hwnd, &pointer);
  post(w.id, wheelOf(static_cast<std::uint64_t>(wParam), horizontal, {pointer.x, pointer.y},
                     (GetKeyState(VK_MENU) & 0x8000) != 0));
}

void Win32Display::resized(Win32Window& w, Size size) {
  if (!w.reportsSize || size.width <= 0 || size.height <= 0 || size == w.client) return;
  w.client = size;
  // Windows paints the window from these pixels while the user drags its border, before the
  // layer hears of the new size: they keep the old picture until the layer draws them whole.
  if (w.image.made()) w.image.remake(size);
  postLatest(w.id, Resized{size});
}

void Win32Display::limitViewerSize(Win32Window& w, MINMAXINFO& info) {
  const Rect smallest = outerRectOf({0, 0}, kViewerSmallestClient, frameOfWindow(w.hwnd));
  info.ptMinTrackSize = {smallest.width, smallest.height};
}

void Win32Display::postLatest(WindowId id, Message message) {
  if (!pending_.empty() && pending_.back().first == id &&
      pending_.back().second.index() == message.index())
    pending_.back().second = std::move(message);
  else
    post(id, std::move(message));
}

void Win32Display::keepLayoutAtNewDensity(Win32Window& w, WPARAM wParam, const RECT& suggested) {
  // The client area keeps its size in pixels; only the frame follows the new density.
  const Rect outer = outerRectOf({suggested.left, suggested.top}, w.client,
                                 frameAtDensity(static_cast<UINT>(HIWORD(wParam))));
  SetWindowPos(w.hwnd, nullptr, outer.left, outer.top, outer.width, outer.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  giveClientAreaItsSize(w.hwnd, w.client);
}

LRESULT Win32Display::formMessage(Win32Window& w, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      paint(w);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the image covers the whole client area
    case WM_LBUTTONDOWN:
      mouseDown(w, MouseButton::Left, lParam);
      return 0;
    case WM_RBUTTONDOWN:
      mouseDown(w, MouseButton::Right, lParam);
      return 0;
    case WM_MBUTTONDOWN:
      mouseDown(w, MouseButton::Middle, lParam);
      return 0;
    case WM_LBUTTONUP:
      mouseUp(w, MouseButton::Left, wParam, lParam);
      return 0;
    case WM_RBUTTONUP:
      mouseUp(w, MouseButton::Right, wParam, lParam);
      return 0;
    case WM_MBUTTONUP:
      mouseUp(w, MouseButton::Middle, wParam, lParam);
      return 0;
    case WM_MOUSEMOVE:
      mouseMove(w, wParam, lParam);
      return 0;
    case WM_MOUSEWHEEL:
      mouseWheel(w, wParam, lParam, false);
      return 0;
    case WM_MOUSEHWHEEL:
      mouseWheel(w, wParam, lParam, true);
      return 0;
    case WM_KEYDOWN:
      keyDown(w, wParam, lParam);
      return 0;
    case WM_CAPTURECHANGED:
      captureChanged(w, reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_CANCELMODE:
      // DefWindowProc gives the capture back (WM_CAPTURECHANGED); a window without the capture
      // may still hold a press the layer knows of.
      if (GetCapture() != w.hwnd) post(w.id, CaptureLost{});
      break;
    case WM_CLOSE:
      // The close box, the system menu's Close and Alt+F4 (which DefWindowProc turns into the
      // system menu's Close) all come here once; the layer decides, and the window stays.
      post(w.id, CloseRequest{});
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) {
        lastActive_ = w.hwnd;
        if (!activating_) post(w.id, Activated{});
      }
      break;
    case WM_SETCURSOR:
      // A click on a window disabled by a modal one: the layer brings the modal window forward.
      if (LOWORD(lParam) == static_cast<WORD>(HTERROR) && HIWORD(lParam) == WM_LBUTTONDOWN &&
          !IsWindowEnabled(w.hwnd))
        post(w.id, Activated{});
      break;
    case WM_WINDOWPOSCHANGED: {
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if ((pos->flags & SWP_NOMOVE) == 0 && IsWindowVisible(w.hwnd))
        post(w.id, Moved{{pos->x, pos->y}});
      // Only a viewer changes size: DefWindowProc sends it WM_SIZE. The others need no WM_SIZE
      // or WM_MOVE: their size is fixed and the move is reported here.
      if (w.role == WindowRole::Viewer) break;
      return 0;
    }
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) resized(w, {LOWORD(lParam), HIWORD(lParam)});
      return 0;
    case WM_GETMINMAXINFO:
      if (w.role != WindowRole::Viewer) break;
      limitViewerSize(w, *reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_DPICHANGED:
      keepLayoutAtNewDensity(w, wParam, *reinterpret_cast<const RECT*>(lParam));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(w.hwnd, message, wParam, lParam);
}

void Win32Display::forwardActivation() {
  // The taskbar entry was activated (restored, or chosen with Alt+Tab): the form that was active
  // takes it, or the modal window in front of it.
  HWND target = lastActive_;
  if (target == nullptr || !IsWindowVisible(target)) {
    Win32Window* main = mainWindow();
    target = main != nullptr ? main->hwnd : nullptr;
  }
  if (target == nullptr || !IsWindowVisible(target)) return;
  if (!IsWindowEnabled(target)) target = GetLastActivePopup(target);
  SetActiveWindow(target);
}

LRESULT Win32Display::applicationMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFOCUS:
      if (!IsIconic(application_)) forwardActivation();
      return 0;
    case WM_CLOSE:
      // "Close window" on the taskbar entry closes the main window.
      if (Win32Window* main = mainWindow()) post(main->id, CloseRequest{});
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wParam != FALSE) post(NoWindow, Quit{});
      return 0;
    case WM_SYSCOLORCHANGE:
      if (readColorScheme()) post(NoWindow, SchemeChanged{});
      return 0;
    case WM_DWMSENDICONICTHUMBNAIL:
      // The largest size the thumbnail may have: width in the high word, height in the low.
      if (Win32Window* main = mainWindow(); main != nullptr && main->image.made())
        preview_.sendThumbnail(main->image.pixels(), {HIWORD(lParam), LOWORD(lParam)});
      return 0;
    case WM_DWMSENDICONICLIVEPREVIEWBITMAP:
      sendLivePreview();
      return 0;
    case WM_GETMINMAXINFO: {
      // The application window has no size at all.
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      info->ptMinTrackSize = {0, 0};
      return 0;
    }
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

void Win32Display::sendLivePreview() {
  Win32Window* main = mainWindow();
  if (main == nullptr || !main->image.made()) return;
  // The preview stands where the main window is: its client area's place from the entry's
  // corner.
  RECT entry;
  POINT client{0, 0};
  if (!GetWindowRect(application_, &entry) || !ClientToScreen(main->hwnd, &client)) return;
  preview_.sendLivePreview(main->image.pixels(), {client.x - entry.left, client.y - entry.top});
}

bool Win32Display::readColorScheme() {
  const ColorScheme scheme =
      schemeOfSysColors([](int index) { return static_cast<std::uint32_t>(GetSysColor(index)); });
  if (scheme == scheme_) return false;
  scheme_ = scheme;
  return true;
}

void Win32Display::pumpEvents(const Sink& sink, bool wait) {
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        post(NoWindow, Quit{});
        continue;
      }
      TranslateMessage(&msg);  // Alt+Space opens the system menu through the character it makes
      DispatchMessageW(&msg);
      rethrowFromProcedures();
    }
    rethrowFromProcedures();  // PeekMessage itself hands sent messages to the procedures
    if (!pending_.empty()) {
      std::deque<std::pair<WindowId, Message>> delivered;
      delivered.swap(pending_);
      for (const auto& [id, message] : delivered) sink(id, message);
      return;
    }
    if (!wait) return;
    WaitMessage();
  }
}

bool Win32Display::showSystemErrorBox(const std::string& caption, const std::string& text) {
  // Over the active window when it is one of ours; else the box stands alone and keeps every
  // window of the program from taking input until it is closed.
  HWND owner = GetActiveWindow();
  if (owner != nullptr && GetWindowLongPtrW(owner, GWLP_USERDATA) == 0) owner = nullptr;
  const UINT style =
      MB_OK | MB_ICONERROR | MB_SETFOREGROUND | (owner == nullptr ? MB_TASKMODAL : 0);
  MessageBoxW(owner, wide(text).c_str(), wide(caption).c_str(), style);
  rethrowFromProcedures();
  return true;
}

}  // namespace

std::unique_ptr<Display> openWin32Display(const std::string& applicationTitle) {
  auto display = std::make_unique<Win32Display>(applicationTitle);
  display->open();
  return display;
}

}  // namespace platform
