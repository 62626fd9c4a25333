#pragma once

#include <span>

#include "platform/geometry.h"
#include "platform/pixel_surface.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// A window's frames at the full pixel density of a scaled Wayland output (scale 2: four pixels
// for each point of the window). SDL 2.26 gives such a window a surface in points, which the
// compositor would then enlarge, so the frames go through an SDL renderer instead: the window's
// pixels are a buffer of the frame's own, streamed into a texture of their size and shown pixel
// for pixel.
class SdlDenseFrame {
 public:
  // Throws DisplayUnavailable when SDL has no renderer for the window.
  SdlDenseFrame(SDL_Window* window, Size pixelSize);
  ~SdlDenseFrame();
  SdlDenseFrame(const SdlDenseFrame&) = delete;
  SdlDenseFrame& operator=(const SdlDenseFrame&) = delete;

  // The window's pixels, made at the first call; empty when they cannot be made.
  SurfaceView pixels();
  // Shows the frame with the rectangles `dirty` of the pixels changed.
  void present(std::span<const Rect> dirty);
  // Shows the whole frame again (an exposure).
  void presentAgain();
  bool holdsFrame() const { return texture_ != nullptr; }

 private:
  void makeTexture();
  void render();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Size size_;
  PixelSurface pixels_;
};

}  // namespace platform
