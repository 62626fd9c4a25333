#include "platform/sdl/sdl_dense_frame.h"

#include <SDL.h>

#include <string>

#include "platform/display.h"

namespace platform {

SdlDenseFrame::SdlDenseFrame(SDL_Window* window) : renderer_(SDL_CreateRenderer(window, -1, 0)) {
  if (renderer_ == nullptr)
    throw DisplayUnavailable(std::string("no renderer for a window on a scaled output: ") +
                             SDL_GetError());
}

SdlDenseFrame::~SdlDenseFrame() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
}

void SdlDenseFrame::fitTexture(int width, int height) {
  if (texture_ != nullptr && textureSize_.width == width && textureSize_.height == height) return;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                               width, height);
  if (texture_ == nullptr)
    throw DisplayUnavailable(std::string("no texture for a window's frames: ") + SDL_GetError());
  textureSize_ = {width, height};
}

void SdlDenseFrame::present(const PixelSurface& surface, const Rect& dirty) {
  const bool fresh = texture_ == nullptr || textureSize_.width != surface.width() ||
                     textureSize_.height != surface.height();
  fitTexture(surface.width(), surface.height());
  // A new texture holds nothing yet: it takes the whole surface.
  const Rect r = fresh ? Rect{0, 0, surface.width(), surface.height()}
                       : dirty.intersected({0, 0, surface.width(), surface.height()});
  if (r.empty()) return;
  const SDL_Rect changed{r.left, r.top, r.width, r.height};
  SDL_UpdateTexture(texture_, &changed, surface.row(r.top) + r.left,
                    surface.width() * static_cast<int>(sizeof(Color)));
  // The renderer's buffers are swapped, so every frame is drawn whole.
  const SDL_Rect whole{0, 0, surface.width(), surface.height()};
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, &whole, &whole);
  SDL_RenderPresent(renderer_);
}

}  // namespace platform
