/*
 * Implements the display contract in memory: windows are records looked up by id, events wait in a
 * queue until pumpEvents hands them to the sink, and each window has a second buffer standing for
 * the screen. windowSurface sizes both buffers and gives out the first to draw in; present copies
 * the named rectangles to the second, so drawing that was not presented does not show there.
 */
#include "platform/memory/memory_display.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

Display::WindowId MemoryDisplay::createWindow(const std::string& caption, const Rect& screenRect,
                                              WindowRole role) {
  // The count is not lowered when a window goes, so a late call with an old id cannot reach a
  // newer window.
  const WindowId id{++windowsMade_};
  Window& w = windows_[id];
  w.caption = caption;
  w.rect = screenRect;
  w.role = role;
  return id;
}

void MemoryDisplay::destroyWindow(WindowId id) {
  windows_.erase(id);
  // Events still queued for the window are lost with it, as on a real display.
  std::erase_if(events_, [id](const auto& e) { return e.first == id; });
}

// Null for an id never made or already destroyed, which lets the setters ignore such calls.
MemoryDisplay::Window* MemoryDisplay::find(WindowId id) {
  const auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : &it->second;
}

const MemoryDisplay::Window* MemoryDisplay::window(WindowId id) const {
  const auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : &it->second;
}

std::vector<Display::WindowId> MemoryDisplay::windows() const {
  std::vector<WindowId> ids;
  for (const auto& [id, w] : windows_) ids.push_back(id);
  return ids;
}

std::vector<Display::WindowId> MemoryDisplay::shownWindowsCaptioned(
    const std::string& caption) const {
  std::vector<WindowId> ids;
  for (const auto& [id, w] : windows_)
    if (w.shown && w.caption == caption) ids.push_back(id);
  return ids;
}

void MemoryDisplay::setCaption(WindowId id, const std::string& caption) {
  if (Window* w = find(id)) w->caption = caption;
}

void MemoryDisplay::setIcon(WindowId id, const IconImage& icon) {
  if (Window* w = find(id)) w->icon = icon;
}

void MemoryDisplay::setPosition(WindowId id, Point position) {
  if (Window* w = find(id)) {
    w->rect.left = position.x;
    w->rect.top = position.y;
  }
}

void MemoryDisplay::show(WindowId id) {
  if (Window* w = find(id)) w->shown = true;
}

void MemoryDisplay::hide(WindowId id) {
  if (Window* w = find(id)) w->shown = false;
}

void MemoryDisplay::activate(WindowId id) {
  if (find(id) != nullptr) active_ = id;
}

void MemoryDisplay::setModalFor(WindowId modal, WindowId parent) {
  Window* w = find(modal);
  if (w == nullptr || find(parent) == nullptr) return;
  // A system that fixes owners (Win32) could not follow a change on a shown window.
  if (w->shown) throw std::logic_error("a shown window is given a modal owner");
  w->modalFor = parent;
}

void MemoryDisplay::resizeWindow(WindowId id, Size size) {
  Window* w = find(id);
  if (w == nullptr || w->role != WindowRole::Viewer)
    throw std::logic_error("only a viewer window can be resized");
  // The new size is stored before Resized is queued; the buffers follow at the next windowSurface
  // call.
  w->rect.width = size.width;
  w->rect.height = size.height;
  queue(id, Resized{size});
}

SurfaceView MemoryDisplay::windowSurface(WindowId id) {
  Window* w = find(id);
  if (w == nullptr || refusePixels_) return {};
  // Both buffers are remade only when the size differs, so repeated calls at one size keep what
  // was drawn and shown.
  if (w->screen.width() != w->rect.width || w->screen.height() != w->rect.height)
    w->screen.resize(w->rect.width, w->rect.height, kScreenNeverDrawn);
  if (w->pixels.width() != w->rect.width || w->pixels.height() != w->rect.height)
    w->pixels.resize(w->rect.width, w->rect.height);
  return w->pixels.view();
}

void MemoryDisplay::present(WindowId id, std::span<const Rect> dirty) {
  Window* w = find(id);
  if (w == nullptr) return;
  // Holds the rectangles of the latest present only.
  w->presented.clear();
  // Clipping keeps the row copies below inside the buffers: {-5, 0, 20, 10} becomes {0, 0, 15, 10}
  // in a window 100 wide.
  for (const Rect& d : dirty)
    if (const Rect r = d.intersected({0, 0, w->rect.width, w->rect.height}); !r.empty())
      w->presented.push_back(r);
  // Counted even when no pixels are copied.
  ++w->presentCount;
  // The pixels and the screen image are made together; a window presented without pixels has
  // nothing to put on the screen.
  if (w->pixels.width() != w->screen.width() || w->pixels.height() != w->screen.height()) return;
  for (const Rect& r : w->presented)
    for (int y = r.top; y < r.bottom(); ++y)
      std::copy_n(w->pixels.row(y) + r.left, r.width, w->screen.row(y) + r.left);
}

void MemoryDisplay::describeControls(WindowId id, std::span<const AccessibleControl> controls) {
  Window* w = find(id);
  if (w == nullptr) return;
  w->controls.assign(controls.begin(), controls.end());
  ++w->describeCount;
}

void MemoryDisplay::pumpEvents(const Sink& sink, bool wait) {
  if (wait && events_.empty())
    throw std::logic_error("the memory display has no event to wait for");
  // The sink may lead to new events being queued; they wait for the next call.
  for (std::size_t n = events_.size(); n > 0 && !events_.empty(); --n) {
    // Taken off the queue before the sink runs, because the sink may queue events or destroy a
    // window and so change the queue. If the first of three events destroys the window the other
    // two were for, the loop finds the queue empty and stops with n at 2.
    auto [id, message] = std::move(events_.front());
    events_.pop_front();
    sink(id, message);
  }
}

}  // namespace platform
