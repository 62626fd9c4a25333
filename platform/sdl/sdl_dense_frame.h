#pragma once

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/text/size.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// A window's frames at the full pixel density of a scaled Wayland output (scale 2: four pixels
// for each point of the window). SDL 2.26 gives such a window a surface in points, which the
// compositor would then enlarge, so the frames go through an SDL renderer instead: a streaming
// texture the size of the layer's surface, shown pixel for pixel.
class SdlDenseFrame {
 public:
  // Throws DisplayUnavailable when SDL has no renderer for the window.
  explicit SdlDenseFrame(SDL_Window* window);
  ~SdlDenseFrame();
  SdlDenseFrame(const SdlDenseFrame&) = delete;
  SdlDenseFrame& operator=(const SdlDenseFrame&) = delete;

  void present(const PixelSurface& surface, const Rect& dirty);

 private:
  void fitTexture(int width, int height);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Size textureSize_;
};

}  // namespace platform
