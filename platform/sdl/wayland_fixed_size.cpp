#include "platform/sdl/wayland_fixed_size.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(CORVULINE_WITH_WAYLAND)
#include <wayland-client.h>
#endif

#include <cstdint>

namespace platform {

#if defined(CORVULINE_WITH_WAYLAND) && defined(SDL_VIDEO_DRIVER_WAYLAND)

namespace {

// Request numbers of xdg_toplevel in the xdg-shell protocol (version 1 and later).
constexpr std::uint32_t kXdgToplevelSetMaxSize = 7;
constexpr std::uint32_t kXdgToplevelSetMinSize = 8;

}  // namespace

void holdWaylandWindowSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_WAYLAND) return;
  // Absent when SDL draws the window's frame itself (libdecor); the limits are then SDL's.
  auto* toplevel = reinterpret_cast<wl_proxy*>(info.info.wl.xdg_toplevel);
  if (toplevel == nullptr) return;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // Both take effect with the surface's next commit, the one that brings the first frame.
  wl_proxy_marshal(toplevel, kXdgToplevelSetMaxSize, width, height);
  wl_proxy_marshal(toplevel, kXdgToplevelSetMinSize, width, height);
}

#else

void holdWaylandWindowSize(SDL_Window*) {}

#endif

}  // namespace platform
