/*
 * Runs the toolkit's display on a web page. Small JavaScript functions pass the window calls on to
 * corvulineDesktop, while WebDisplay keeps the size and the pixels of each window. Drawing goes
 * into the view from windowSurface, and present then copies the dirty parts to the window's
 * canvas. Events come the other way: pumpEvents takes them from the page's queue as plain records,
 * and translate hands them to the sink as messages. openWebDisplay has to find the desktop first,
 * since the other page functions use it without a test.
 */
#include "platform/web/web_display.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <new>

#include "platform/click_counter.h"
#include "platform/pixel_surface.h"
#include "platform/web/canvas_pixels.h"
#include "platform/web/web_accessibility.h"
#include "platform/web/web_input.h"

namespace platform {

namespace {

// clang-format off
EM_JS(int, pageHasDesktop, (), {
  return typeof globalThis.corvulineDesktop === 'object' ? 1 : 0;
});
EM_JS(double, pageDevicePixelRatio, (), {
  return corvulineDesktop.devicePixelRatio();
});
// UTF8ToString makes a JavaScript string of its own, so the C string need only live as long as the
// call; the functions that take a caption rely on the same.
EM_JS(void, pageSetTitle, (const char* title), {
  corvulineDesktop.setTitle(UTF8ToString(title));
});
EM_JS(void, pageCreateWindow, (int id, const char* caption, int left, int top, int width,
                               int height, int dialog), {
  corvulineDesktop.createWindow(id, UTF8ToString(caption), left, top, width, height, dialog !== 0);
});
EM_JS(void, pageDestroyWindow, (int id), { corvulineDesktop.destroyWindow(id); });
EM_JS(void, pageSetCaption, (int id, const char* caption), {
  corvulineDesktop.setCaption(id, UTF8ToString(caption));
});
EM_JS(void, pageSetPosition, (int id, int left, int top), {
  corvulineDesktop.setPosition(id, left, top);
});
EM_JS(void, pageShow, (int id), { corvulineDesktop.show(id); });
EM_JS(void, pageHide, (int id), { corvulineDesktop.hide(id); });
EM_JS(void, pageActivate, (int id), { corvulineDesktop.activate(id); });
EM_JS(void, pageSetModalFor, (int modal, int parent), {
  corvulineDesktop.setModalFor(modal, parent);
});
// The array is a view of the module's memory, not a copy, and present refills the same room for
// the next band: the page must be done with the bytes when this call returns.
EM_JS(void, pagePutPixels, (int id, const std::uint8_t* pixels, int x, int y, int width,
                            int height), {
  corvulineDesktop.putPixels(id, new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                             x, y, width, height);
});
EM_JS(int, pageScreenWidth, (), { return corvulineDesktop.screenSize()[0]; });
EM_JS(int, pageScreenHeight, (), { return corvulineDesktop.screenSize()[1]; });
EM_JS(void, pageEnded, (), { corvulineDesktop.ended(); });
// Fills `record` (web::EventRecord: window, kind, x, y, button, time, pointer kind, modifiers,
// repeat) and `key` with the oldest queued event; 0 when none is queued.
EM_JS(int, pageNextEvent, (int* record, char* key, int keySize), {
  const e = corvulineDesktop.takeEvent();
  if (!e) return 0;
  const fields = [e.window, e.kind, e.x | 0, e.y | 0, e.button | 0, e.time >>> 0, e.pointer | 0,
                  e.modifiers | 0, e.repeat ? 1 : 0];
  for (let i = 0; i < fields.length; ++i) HEAP32[(record >> 2) + i] = fields[i];
  stringToUTF8(e.key || "", key, keySize);
  return 1;
});
// Returns once an event is queued: the module unwinds to the browser meanwhile (Asyncify), so a
// page with nothing to do uses no processor time.
EM_ASYNC_JS(void, pageWaitForEvent, (), {
  await corvulineDesktop.whenEventQueued();
});
// clang-format on

MouseButton buttonOf(int button) {
  // Numbered as in a browser's mouse events: 0 left, 1 middle, 2 right; any further button counts
  // as left.
  switch (button) {
    case 1:
      return MouseButton::Middle;
    case 2:
      return MouseButton::Right;
    default:
      return MouseButton::Left;
  }
}

class WebDisplay : public Display {
 public:
  // The ratio is read once, here, and holds for the display's whole life.
  explicit WebDisplay(const std::string& title) : ratio_(pageDevicePixelRatio()) {
    pageSetTitle(title.c_str());
  }
  ~WebDisplay() override { pageEnded(); }

  WindowId createWindow(const std::string& caption, const Rect& r, WindowRole role) override {
    // Counted up from 1 and not given back by destroyWindow, so an event still queued for a
    // destroyed window cannot reach a newer one.
    const auto id = static_cast<WindowId>(++windowsMade_);
    windows_[id].size = {r.width, r.height};
    pageCreateWindow(pageId(id), caption.c_str(), r.left, r.top, r.width, r.height,
                     role == WindowRole::Dialog ? 1 : 0);
    return id;
  }
  void destroyWindow(WindowId id) override {
    windows_.erase(id);
    pageDestroyWindow(pageId(id));
  }
  void setCaption(WindowId id, const std::string& caption) override {
    pageSetCaption(pageId(id), caption.c_str());
  }
  // The page's icon is the site's own (its manifest); windows show none.
  void setIcon(WindowId, const IconImage&) override {}
  void setPosition(WindowId id, Point p) override { pageSetPosition(pageId(id), p.x, p.y); }
  void show(WindowId id) override { pageShow(pageId(id)); }
  void hide(WindowId id) override { pageHide(pageId(id)); }
  void activate(WindowId id) override { pageActivate(pageId(id)); }
  void setModalFor(WindowId modal, WindowId parent) override {
    pageSetModalFor(pageId(modal), pageId(parent));
  }
  SurfaceView windowSurface(WindowId id) override;
  void present(WindowId id, std::span<const Rect> dirty) override;
  void pumpEvents(const Sink& sink, bool wait) override;
  // The fraction is cut off, not rounded: 1001 at ratio 1.5 gives 1501.
  Size screenSize() const override {
    // The page's size in the windows' own pixels.
    return {static_cast<int>(pageScreenWidth() * ratio_),
            static_cast<int>(pageScreenHeight() * ratio_)};
  }
  int pixelsPerInch() const override { return web::pixelsPerInchFor(ratio_); }
  int bitsPerPixel() const override { return 32; }
  bool describesControls() const override { return true; }
  void describeControls(WindowId id, std::span<const AccessibleControl> controls) override {
    mirrorControlsInPage(pageId(id), controls);
  }

 private:
  // `size` is set once, by createWindow; `pixels` gets its memory only when windowSurface is first
  // asked for it.
  struct Window {
    Size size;
    PixelSurface pixels;
  };

  static int pageId(WindowId id) { return static_cast<int>(id); }
  void translate(const web::EventRecord& e, const char* key, const Sink& sink);

  // Room for a band's pixels in the canvas's order, kept from pass to pass.
  std::uint8_t* canvasPixelsFor(const Rect& r);

  std::map<WindowId, Window> windows_;
  std::unique_ptr<std::uint8_t[]> canvasPixels_;
  // Bytes of room in canvasPixels_; it only grows, so a smaller band reuses what is there.
  std::size_t canvasPixelsSize_ = 0;
  std::uintptr_t windowsMade_ = 0;
  double ratio_;
  // One counter for all windows, which is why each press is given to it with its window's id.
  ClickCounter clicks_;
};

SurfaceView WebDisplay::windowSurface(WindowId id) {
  const auto w = windows_.find(id);
  if (w == windows_.end()) return {};
  PixelSurface& pixels = w->second.pixels;
  // The sizes differ on the first call, which allots the pixels; later calls find them equal and
  // leave what was drawn untouched. An unknown id or a failed allotment gives an empty view, so
  // callers must test for one.
  if (pixels.width() != w->second.size.width || pixels.height() != w->second.size.height) {
    if (!pixels.tryResize(w->second.size.width, w->second.size.height)) return {};
  }
  return pixels.view();
}

std::uint8_t* WebDisplay::canvasPixelsFor(const Rect& r) {
  const std::size_t size = static_cast<std::size_t>(r.width) * r.height * 4;
  if (size > canvasPixelsSize_) {
    canvasPixels_.reset();  // the old room first, so that the new one can take its place
    canvasPixels_.reset(new std::uint8_t[size]);
    canvasPixelsSize_ = size;
  }
  return canvasPixels_.get();
}

void WebDisplay::present(WindowId id, std::span<const Rect> dirty) {
  const auto w = windows_.find(id);
  if (w == windows_.end()) return;
  const PixelSurface& pixels = w->second.pixels;
  // Dirty rectangles are cut to the pixels that exist, because copyToCanvasPixels checks no
  // bounds.
  const Rect whole{0, 0, pixels.width(), pixels.height()};
  for (const Rect& d : dirty) {
    const Rect r = d.intersected(whole);
    if (r.empty()) continue;
    // Band after band, all within this task, so the page shows them in one frame.
    const int rows = web::canvasBandRows(r.width);
    // At 65 rows a band, a rectangle 150 rows high goes as 65, 65 and 20; the min keeps the last
    // band inside it.
    for (int top = r.top; top < r.bottom(); top += rows) {
      const Rect band{r.left, top, r.width, std::min(rows, r.bottom() - top)};
      std::uint8_t* canvasPixels = canvasPixelsFor(band);
      web::copyToCanvasPixels(pixels, band, canvasPixels);
      pagePutPixels(pageId(id), canvasPixels, band.left, band.top, band.width, band.height);
    }
  }
}

// Gives the sink one message for a record whose kind has a case here, and none for any other kind.
void WebDisplay::translate(const web::EventRecord& e, const char* key, const Sink& sink) {
  const auto id = static_cast<WindowId>(e.window);
  switch (static_cast<web::EventKind>(e.kind)) {
    case web::EventKind::PointerDown: {
      const auto kind = static_cast<web::PointerKind>(e.pointer);
      const MouseButton button = buttonOf(e.button);
      int clicks = 1;
      // A press of kind Reader is a single click however soon it follows another, and it clears
      // the counter. Other presses are paired by window, button, time and distance; the place is
      // in the window's own pixels, so the distance allowed depends on the ratio.
      if (kind == web::PointerKind::Reader)
        clicks_ = {};  // nor does the next press pair with it
      else
        clicks = clicks_.press(id, button, {e.x, e.y}, e.time, web::doubleClickTimeMs,
                               web::doubleClickDistance(kind, ratio_));
      sink(id, MouseDown{button, {e.x, e.y}, clicks});
      break;
    }
    case web::EventKind::PointerUp:
      sink(id, MouseUp{buttonOf(e.button), {e.x, e.y}});
      break;
    case web::EventKind::KeyDown:
      sink(id, web::keyDownOf(e, key));
      break;
    case web::EventKind::CloseBox:
      sink(id, CloseRequest{});
      break;
    case web::EventKind::Activated:
      sink(id, Activated{});
      break;
    case web::EventKind::Moved:
      // Here x and y are the window's new place on the desktop, not a place inside the window as
      // for the pointer.
      sink(id, Moved{{e.x, e.y}});
      break;
    case web::EventKind::Exposed:
      sink(id, Exposed{});
      break;
  }
}

// Empties the queue, and with `wait` returns only after at least one event was translated. The
// queue is asked again after each event, so one that is queued while the sink runs is still taken
// in the same call.
void WebDisplay::pumpEvents(const Sink& sink, bool wait) {
  web::EventRecord record{};
  // Holds the key's name with its closing zero; stringToUTF8 cuts a longer name to fit.
  std::array<char, 32> key{};
  bool any = false;
  for (;;) {
    // The page writes nine 32-bit values in a row from this address, so EventRecord must keep its
    // fields in that order and width, starting with `window`.
    while (pageNextEvent(&record.window, key.data(), static_cast<int>(key.size())) != 0) {
      any = true;
      translate(record, key.data(), sink);
    }
    if (any || !wait) return;
    // Reached only when nothing has been translated yet; after the wait the queue is read again,
    // and if it is still empty the loop comes back here.
    pageWaitForEvent();
  }
}

}  // namespace

std::unique_ptr<Display> openWebDisplay(const std::string& applicationTitle) {
  // Tested before the WebDisplay is made, as its constructor already calls the desktop for the
  // ratio and the title.
  if (pageHasDesktop() == 0) throw DisplayUnavailable("the page has no desktop (desktop.js)");
  return std::make_unique<WebDisplay>(applicationTitle);
}

}  // namespace platform
