/*
 * Shows a window's pixels through an SDL renderer and a streaming texture. Drawing goes into the
 * buffer that pixels() hands out; present() then uploads the changed parts and renders the
 * texture. The texture is made only at the first present that has pixels, so its existence also
 * tells that there is a frame to show again.
 */
#include "platform/sdl/sdl_dense_frame.h"

#include <SDL.h>

#include <new>
#include <string>

#include "platform/display.h"

namespace platform {

SdlDenseFrame::SdlDenseFrame(SDL_Window* window, Size pixelSize)
    : renderer_(SDL_CreateRenderer(window, -1, 0)), size_(pixelSize) {
  if (renderer_ == nullptr)
    throw DisplayUnavailable(std::string("no renderer for a window on a scaled output: ") +
                             SDL_GetError());
}

SdlDenseFrame::~SdlDenseFrame() {
  // The texture goes first, because destroying the renderer frees its textures too.
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
}

SurfaceView SdlDenseFrame::pixels() {
  // size_ stays as constructed, so this allocates at the first call and again only after a failed
  // one.
  if (pixels_.width() != size_.width || pixels_.height() != size_.height) {
    if (!pixels_.tryResize(size_.width, size_.height)) return {};
  }
  return pixels_.view();
}

void SdlDenseFrame::makeTexture() {
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                               size_.width, size_.height);
  if (texture_ == nullptr)
    throw DisplayUnavailable(std::string("no texture for a window's frames: ") + SDL_GetError());
}

void SdlDenseFrame::present(std::span<const Rect> dirty) {
  if (pixels_.width() == 0) return;  // nothing drawn
  const Rect whole{0, 0, size_.width, size_.height};
  if (texture_ == nullptr) {
    // A new texture holds nothing yet: it takes all the pixels.
    makeTexture();
    SDL_UpdateTexture(texture_, nullptr, pixels_.row(0),
                      pixels_.width() * static_cast<int>(sizeof(Color)));
  } else {
    for (const Rect& d : dirty) {
      const Rect r = d.intersected(whole);
      if (r.empty()) continue;
      const SDL_Rect changed{r.left, r.top, r.width, r.height};
      // Starts at the rectangle's first pixel, but the pitch stays that of a full buffer row: 3200
      // bytes for a width of 800.
      SDL_UpdateTexture(texture_, &changed, pixels_.row(r.top) + r.left,
                        pixels_.width() * static_cast<int>(sizeof(Color)));
    }
  }
  render();
}

void SdlDenseFrame::presentAgain() {
  if (texture_ != nullptr) render();
}

void SdlDenseFrame::render() {
  // The renderer's buffers are swapped, so every frame is drawn whole.
  const SDL_Rect whole{0, 0, size_.width, size_.height};
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, &whole, &whole);
  SDL_RenderPresent(renderer_);
}

}  // namespace platform
