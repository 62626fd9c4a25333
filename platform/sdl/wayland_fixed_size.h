#pragma once

struct SDL_Window;

namespace platform {

// Tells a Wayland compositor that the shown window keeps its size, by giving it equal smallest
// and largest sizes: a tiling compositor then floats the window at its own size instead of
// stretching it over a tile. SDL 2.26 sends no size limits for a window that is not resizable.
// Does nothing on other video drivers.
void holdWaylandWindowSize(SDL_Window* window);

}  // namespace platform
