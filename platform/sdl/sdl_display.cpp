#include <SDL.h>
#if defined(CORVULINE_WITH_X11)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/pixel_surface.h"
#include "platform/sdl/sdl_dense_frame.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_work_area.h"
#include "platform/sdl/wayland_fixed_size.h"

namespace platform {

namespace {

#if defined(CORVULINE_WITH_X11)
XErrorHandler previousXErrorHandler = nullptr;

// While SDL waits for events it wakes itself by sending a message to its newest window over a
// second connection. When that window has just been destroyed (at shutdown) the server answers
// BadWindow, and Xlib's default handler would end the process. That one error is harmless.
// The handler is installed before SDL starts: SDL keeps the handler it finds and puts it back
// before it closes its connections, where the late answer arrives.
int ignoreLateWakeUps(::Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previousXErrorHandler != nullptr ? previousXErrorHandler(display, error) : 0;
}

void guardAgainstLateWakeUps() {
  if (previousXErrorHandler == nullptr) previousXErrorHandler = XSetErrorHandler(ignoreLateWakeUps);
}
#else
void guardAgainstLateWakeUps() {}
#endif

constexpr Size kViewerSmallest{160, 120};  // a viewer's smallest client area, in pixels

class SdlDisplay : public Display {
 public:
  SdlDisplay();
  ~SdlDisplay() override {
    denseFrames_.clear();
    SDL_Quit();
  }

  WindowId createWindow(const std::string& caption, const Rect& r, WindowRole role) override;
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
  void pumpEvents(const Sink& sink, bool wait) override;
  Size screenSize() const override;
  Rect workArea(const Rect& outer) override { return sdlWorkArea(outer, outputScale_); }
  FrameInsets frameInsets(WindowId id) override;
  int pixelsPerInch() const override;
  int bitsPerPixel() const override;

 private:
  // Shows a window's last frame again, when it has one.
  bool presentAgain(WindowId id);
  // A viewer's client area changed size (`points`): new pixels, which the toolkit draws whole.
  void resized(WindowId id, Size points, const Sink& sink);
  Size pixelsOf(Size points) const {
    return {points.width * outputScale_, points.height * outputScale_};
  }
  // True for an event the adapter answers itself, without the toolkit.
  bool answered(const SDL_WindowEvent& e, const Sink& sink);

  // Where a modal window belongs. Wayland forgets a window's parent when the window is hidden,
  // so the parent is given again each time the window is shown.
  std::unordered_map<WindowId, WindowId> modalParents_;
  // Pixels per point of the output: above 1 on a scaled Wayland output, where the windows' frames
  // are dense ones and their sizes and the pointer's places are in points.
  int outputScale_ = 1;
  std::unordered_map<WindowId, std::unique_ptr<SdlDenseFrame>> denseFrames_;
  // The pixels the layer draws into where the window surface stores them otherwise than as
  // 0x00RRGGBB words; converted into the surface at present.
  std::unordered_map<WindowId, PixelSurface> conversionBuffers_;
  // The windows that have shown a frame: an exposure of one is answered from its surface.
  std::unordered_set<WindowId> presented_;
  // The resizable windows (WindowRole::Viewer) with their client areas' sizes in pixels, and
  // those of them whose pixels of a new size the toolkit has not drawn yet: it draws them whole
  // after Resized, so their exposures wait for it.
  std::unordered_map<WindowId, Size> viewers_;
  std::unordered_set<WindowId> undrawnViewers_;
};

bool videoDriverIs(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, name) == 0;
}

// The scale of a Wayland output: SDL 2.26 gives the desktop in points and lists the output's own
// mode, in pixels, first.
int waylandOutputScale() {
  SDL_DisplayMode desktop;
  SDL_DisplayMode largest;
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0 || SDL_GetDisplayMode(0, 0, &largest) != 0 ||
      desktop.w <= 0)
    return 1;
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(largest.w) / desktop.w)));
}

// The window's surface, which frames are drawn into. On X11 it is a shared-memory image, which
// is quick to make; elsewhere (Wayland) it is a streaming texture of an SDL renderer. A window
// that has no surface could never be seen, so that is an error. SDL makes a new surface when the
// window's size changes, so it is asked for at every paint.
SDL_Surface* drawingSurfaceOf(SDL_Window* w) {
  SDL_Surface* s = SDL_GetWindowSurface(w);
  if (s != nullptr) return s;
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string message = std::string("the ") + (driver != nullptr ? driver : "current") +
                        " video driver gives no surface to draw a window into";
  if (const std::string reason = SDL_GetError(); !reason.empty()) message += ": " + reason;
  throw DisplayUnavailable(message);
}

}  // namespace

std::unique_ptr<Display> openSdlDisplay(const std::string& applicationTitle) {
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, applicationTitle.c_str());
  SDL_SetHint("SDL_VIDEO_X11_XRANDR", "0");  // so that the display's density can be read
  setenv("SDL_VIDEO_X11_WMCLASS", applicationTitle.c_str(), 0);
  guardAgainstLateWakeUps();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw DisplayUnavailable(reason);
  }
  // On X11, software window surfaces: no OpenGL context, which is slow to start and replaces the
  // window. Wayland has no software window surface, so there SDL picks a renderer itself.
  if (videoDriverIs("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<SdlDisplay>();
}

namespace {

// The layer's handle of an SDL window holds SDL's window id.
Display::WindowId handleOf(Uint32 windowId) {
  return static_cast<Display::WindowId>(windowId);
}

SDL_Window* windowOf(Display::WindowId id) {
  return SDL_GetWindowFromID(static_cast<Uint32>(id));
}

// SDL places a window by its client area, the layer by its frame's corner (display.h): the
// frame's left and top widths where SDL can tell them (X11 once the window manager has framed
// the window), else none.
Point frameOffset(SDL_Window* w) {
  int top = 0;
  int left = 0;
  if (w == nullptr || SDL_GetWindowBordersSize(w, &top, &left, nullptr, nullptr) != 0) return {};
  return {left, top};
}

Key keyOf(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_F4:
      return Key::F4;
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
      return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return Key::Minus;
    case SDLK_0:
    case SDLK_KP_0:
      return Key::Zero;
    default:
      return Key::Other;
  }
}

std::optional<MouseButton> buttonOf(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

void translateWindowEvent(const SDL_WindowEvent& w, const Display::Sink& sink) {
  switch (w.event) {
    case SDL_WINDOWEVENT_CLOSE:
      sink(handleOf(w.windowID), CloseRequest{});
      break;
    case SDL_WINDOWEVENT_EXPOSED:       // of a window that has shown no frame yet
    case SDL_WINDOWEVENT_SIZE_CHANGED:  // a new window surface, with nothing drawn in it yet
      sink(handleOf(w.windowID), Exposed{});
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      sink(handleOf(w.windowID), Activated{});
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The keyboard went elsewhere (another window, the desktop's window switcher): a mouse
      // press held on this window ends without a click.
      sink(handleOf(w.windowID), CaptureLost{});
      break;
    case SDL_WINDOWEVENT_MOVED: {
      const Point frame = frameOffset(SDL_GetWindowFromID(w.windowID));
      sink(handleOf(w.windowID), Moved{{w.data1 - frame.x, w.data2 - frame.y}});
      break;
    }
    default:
      break;
  }
}

Modifiers modifiersOf(Uint16 mod) {
  return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

// A turn of the wheel, or a trackpad's scroll, at the pointer: each direction that moved as a
// turn of its own, in 120ths of a notch. SDL counts a fraction of a notch in the precise amounts.
void translateWheel(const SDL_MouseWheelEvent& w, const Display::Sink& sink, int scale) {
  const int sign = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
  const Point at{w.mouseX * scale, w.mouseY * scale};
  // The wheel event carries no modifiers: those held now.
  const Modifiers modifiers = modifiersOf(static_cast<Uint16>(SDL_GetModState()));
  const auto send = [&](float precise, Sint32 whole, bool horizontal) {
    const int notches120 =
        precise != 0 ? static_cast<int>(std::lround(precise * 120)) : static_cast<int>(whole) * 120;
    if (notches120 != 0)
      sink(handleOf(w.windowID), MouseWheel{at, sign * notches120, horizontal, modifiers});
  };
  send(w.preciseY, w.y, false);
  send(w.preciseX, w.x, true);
}

// `scale`: pixels per point of the pointer's places.
void translate(const SDL_Event& e, const Display::Sink& sink, int scale) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (auto b = buttonOf(e.button.button))
        sink(handleOf(e.button.windowID),
             MouseDown{*b, {e.button.x * scale, e.button.y * scale}, e.button.clicks});
      break;
    case SDL_MOUSEBUTTONUP:
      if (auto b = buttonOf(e.button.button))
        sink(handleOf(e.button.windowID), MouseUp{*b, {e.button.x * scale, e.button.y * scale}});
      break;
    case SDL_MOUSEMOTION:
      // SDL keeps the mouse for the window a button was pressed in until its release.
      if (e.motion.state != 0)
        sink(handleOf(e.motion.windowID), MouseMove{{e.motion.x * scale, e.motion.y * scale}});
      break;
    case SDL_MOUSEWHEEL:
      translateWheel(e.wheel, sink, scale);
      break;
    case SDL_KEYDOWN:
      sink(handleOf(e.key.windowID),
           KeyDown{keyOf(e.key.keysym.sym), modifiersOf(e.key.keysym.mod), e.key.repeat != 0});
      break;
    case SDL_WINDOWEVENT:
      translateWindowEvent(e.window, sink);
      break;
    case SDL_QUIT:
      sink(Display::NoWindow, Quit{});
      break;
    default:
      break;
  }
}

}  // namespace

SdlDisplay::SdlDisplay() {
  if (videoDriverIs("wayland")) outputScale_ = waylandOutputScale();
}

Display::WindowId SdlDisplay::createWindow(const std::string& caption, const Rect& r,
                                           WindowRole role) {
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (role == WindowRole::Dialog) flags |= SDL_WINDOW_UTILITY;
  if (role == WindowRole::Viewer) flags |= SDL_WINDOW_RESIZABLE;
  if (outputScale_ > 1) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  const auto points = [this](int pixels) { return (pixels + outputScale_ - 1) / outputScale_; };
  SDL_Window* w =
      SDL_CreateWindow(caption.c_str(), r.left, r.top, points(r.width), points(r.height), flags);
  if (w == nullptr) throw DisplayUnavailable(SDL_GetError());
  const WindowId id = handleOf(SDL_GetWindowID(w));
  try {
    if (outputScale_ > 1)
      denseFrames_[id] = std::make_unique<SdlDenseFrame>(w, Size{r.width, r.height});
    else
      drawingSurfaceOf(w);
  } catch (const DisplayUnavailable&) {
    SDL_DestroyWindow(w);
    throw;
  }
  if (role == WindowRole::Viewer) {
    viewers_[id] = {r.width, r.height};
    SDL_SetWindowMinimumSize(w, points(kViewerSmallest.width), points(kViewerSmallest.height));
  }
  return id;
}

void SdlDisplay::destroyWindow(WindowId id) {
  modalParents_.erase(id);
  denseFrames_.erase(id);
  conversionBuffers_.erase(id);
  presented_.erase(id);
  viewers_.erase(id);
  undrawnViewers_.erase(id);
  if (SDL_Window* w = windowOf(id)) SDL_DestroyWindow(w);
}

void SdlDisplay::setCaption(WindowId id, const std::string& caption) {
  if (SDL_Window* w = windowOf(id)) SDL_SetWindowTitle(w, caption.c_str());
}

void SdlDisplay::setIcon(WindowId id, const IconImage& icon) {
  SDL_Window* w = windowOf(id);
  if (w == nullptr || icon.argb.empty()) return;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.argb.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) return;
  SDL_SetWindowIcon(w, s);
  SDL_FreeSurface(s);
}

void SdlDisplay::setPosition(WindowId id, Point p) {
  if (SDL_Window* w = windowOf(id)) {
    const Point frame = frameOffset(w);
    SDL_SetWindowPosition(w, p.x + frame.x, p.y + frame.y);
  }
}

void SdlDisplay::show(WindowId id) {
  SDL_Window* w = windowOf(id);
  if (w == nullptr) return;
  SDL_ShowWindow(w);
  if (!viewers_.contains(id)) holdWaylandWindowSize(w);
  const auto parent = modalParents_.find(id);
  if (parent == modalParents_.end()) return;
  if (SDL_Window* p = windowOf(parent->second)) SDL_SetWindowModalFor(w, p);
}

void SdlDisplay::hide(WindowId id) {
  // What the window shows when it comes back is for the form to draw.
  presented_.erase(id);
  if (SDL_Window* w = windowOf(id)) SDL_HideWindow(w);
}

void SdlDisplay::activate(WindowId id) {
  if (SDL_Window* w = windowOf(id)) {
    SDL_RaiseWindow(w);
    SDL_SetWindowInputFocus(w);
  }
}

void SdlDisplay::setModalFor(WindowId modal, WindowId parent) {
  modalParents_[modal] = parent;
  SDL_Window* m = windowOf(modal);
  SDL_Window* p = windowOf(parent);
  if (m != nullptr && p != nullptr) SDL_SetWindowModalFor(m, p);
}

SurfaceView SdlDisplay::windowSurface(WindowId id) {
  SDL_Window* w = windowOf(id);
  if (w == nullptr) return {};
  if (const auto dense = denseFrames_.find(id); dense != denseFrames_.end())
    return dense->second->pixels();
  SDL_Surface* target = drawingSurfaceOf(w);
  if (target->format->format == SDL_PIXELFORMAT_RGB888) {  // 0x00RRGGBB words: drawn in place
    conversionBuffers_.erase(id);
    return {static_cast<Color*>(target->pixels), target->w, target->h,
            target->pitch / static_cast<int>(sizeof(Color))};
  }
  PixelSurface& buffer = conversionBuffers_[id];
  if (buffer.width() != target->w || buffer.height() != target->h) {
    if (!buffer.tryResize(target->w, target->h)) {
      conversionBuffers_.erase(id);
      return {};
    }
  }
  return buffer.view();
}

void SdlDisplay::present(WindowId id, std::span<const Rect> dirty) {
  SDL_Window* w = windowOf(id);
  if (w == nullptr) return;
  undrawnViewers_.erase(id);
  if (const auto dense = denseFrames_.find(id); dense != denseFrames_.end()) {
    dense->second->present(dirty);
    presented_.insert(id);
    return;
  }
  SDL_Surface* target = drawingSurfaceOf(w);
  const auto buffer = conversionBuffers_.find(id);
  const bool converted = buffer != conversionBuffers_.end();
  const Rect whole{0, 0, converted ? std::min(buffer->second.width(), target->w) : target->w,
                   converted ? std::min(buffer->second.height(), target->h) : target->h};
  std::vector<SDL_Rect> changed;
  for (const Rect& d : dirty) {
    const Rect r = d.intersected(whole);
    if (r.empty()) continue;
    if (converted) {
      auto* dst = static_cast<Uint8*>(target->pixels) + r.top * target->pitch +
                  r.left * target->format->BytesPerPixel;
      const PixelSurface& source = buffer->second;
      SDL_ConvertPixels(r.width, r.height, SDL_PIXELFORMAT_RGB888, source.row(r.top) + r.left,
                        source.width() * static_cast<int>(sizeof(Color)), target->format->format,
                        dst, target->pitch);
    }
    changed.push_back({r.left, r.top, r.width, r.height});
  }
  if (changed.empty()) return;
  SDL_UpdateWindowSurfaceRects(w, changed.data(), static_cast<int>(changed.size()));
  presented_.insert(id);
}

bool SdlDisplay::presentAgain(WindowId id) {
  if (!presented_.contains(id)) return false;
  if (const auto dense = denseFrames_.find(id); dense != denseFrames_.end()) {
    dense->second->presentAgain();
    return true;
  }
  SDL_Window* w = windowOf(id);
  return w != nullptr && SDL_UpdateWindowSurface(w) == 0;
}

void SdlDisplay::resized(WindowId id, Size points, const Sink& sink) {
  const Size size = pixelsOf(points);
  viewers_[id] = size;
  if (denseFrames_.contains(id)) {
    denseFrames_.erase(id);  // a window has one renderer: the old frame's goes first
    denseFrames_[id] = std::make_unique<SdlDenseFrame>(windowOf(id), size);
  }
  undrawnViewers_.insert(id);
  sink(id, Resized{size});
}

bool SdlDisplay::answered(const SDL_WindowEvent& e, const Sink& sink) {
  const WindowId id = handleOf(e.windowID);
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A new surface, which holds no frame until the form draws it again.
      presented_.erase(id);
      if (const auto viewer = viewers_.find(id);
          viewer != viewers_.end() && viewer->second != pixelsOf({e.data1, e.data2})) {
        resized(id, {e.data1, e.data2}, sink);
        return true;
      }
      return false;  // the same size: drawn again as after an exposure
    case SDL_WINDOWEVENT_EXPOSED:
      // Answered from the window's own pixels once it has shown a frame.
      return undrawnViewers_.contains(id) || presentAgain(id);
    default:
      return false;
  }
}

void SdlDisplay::pumpEvents(const Sink& sink, bool wait) {
  const auto handle = [&](const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT && answered(e.window, sink)) return;
    translate(e, sink, outputScale_);
  };
  SDL_Event e;
  if (wait) {
    if (SDL_WaitEvent(&e) == 0) return;
    handle(e);
  }
  while (SDL_PollEvent(&e) != 0) handle(e);
}

FrameInsets SdlDisplay::frameInsets(WindowId id) {
  return sdlFrameInsets(windowOf(id));
}

Size SdlDisplay::screenSize() const {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return {};
  return {bounds.w * outputScale_, bounds.h * outputScale_};
}

int SdlDisplay::pixelsPerInch() const {
  // A Wayland desktop sizes things by its outputs' scale, not by their physical density.
  if (videoDriverIs("wayland")) return 96 * outputScale_;
  // On X11 SDL reads Xft.dpi when it is set (XWayland programs among them), else the screen's
  // size in millimetres.
  float vdpi = 0;
  if (SDL_GetDisplayDPI(0, nullptr, nullptr, &vdpi) != 0 || vdpi <= 0) return 96;
  return static_cast<int>(std::lround(vdpi));
}

int SdlDisplay::bitsPerPixel() const {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 32;
  return static_cast<int>(SDL_BITSPERPIXEL(mode.format));
}

}  // namespace platform
