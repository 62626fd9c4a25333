/*
 * Asks SDL how much room a window may use and how wide its frame is, and gives an empty value
 * where SDL fails.
 */
#include "platform/sdl/sdl_work_area.h"

#include <vector>

namespace platform {

namespace {

Rect pixelsOf(const SDL_Rect& r, int scale) {
  return {r.x * scale, r.y * scale, r.w * scale, r.h * scale};
}

}  // namespace

Rect sdlWorkArea(const Rect& outer, int scale) {
  std::vector<Rect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    // A display SDL cannot measure still gets an empty entry, so that a place in the list stays
    // SDL's display index, which the pointer difference below recovers.
    displays.push_back(SDL_GetDisplayBounds(i, &bounds) == 0 ? pixelsOf(bounds, scale) : Rect{});
  }
  const Rect* display = monitorOf(outer, displays);
  SDL_Rect usable;
  if (display == nullptr ||
      SDL_GetDisplayUsableBounds(static_cast<int>(display - displays.data()), &usable) != 0)
    return {};
  return pixelsOf(usable, scale);
}

FrameInsets sdlFrameInsets(SDL_Window* window) {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (window == nullptr || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
    return {};
  return {left, top, right, bottom};
}

}  // namespace platform
