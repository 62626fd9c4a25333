// The SDL adapter's frames for scaled outputs, on SDL's dummy video driver with its software
// renderer: what reaches the window is read back from the renderer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/sdl/sdl_dense_frame.h"

namespace platform {
namespace {

constexpr Color kRed = rgb(255, 0, 0);
constexpr Color kBlue = rgb(0, 0, 255);
constexpr int kWidth = 8;
constexpr int kHeight = 6;

class SdlDenseFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("dense", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  static void fill(const SurfaceView& pixels, Color c) {
    for (int y = 0; y < pixels.height; ++y)
      for (int x = 0; x < pixels.width; ++x) pixels.row(y)[x] = c;
  }

  // What the window shows, one 0x00RRGGBB value per pixel, rows top first.
  std::vector<Color> shown() const {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(kWidth) * kHeight);
    SDL_Renderer* renderer = SDL_GetRenderer(window_);
    EXPECT_NE(renderer, nullptr);
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, argb.data(),
                                   kWidth * static_cast<int>(sizeof(std::uint32_t))),
              0)
        << SDL_GetError();
    std::vector<Color> out;
    for (std::uint32_t p : argb) out.push_back(p & 0xFFFFFFu);
    return out;
  }

  SDL_Window* window_ = nullptr;
};

TEST_F(SdlDenseFrameTest, TheFirstFrameShowsEveryPixelLaterOnesOnlyTheChangedRectangles) {
  SdlDenseFrame frame(window_, {kWidth, kHeight});
  const SurfaceView pixels = frame.pixels();
  ASSERT_EQ(pixels.width, kWidth);
  ASSERT_EQ(pixels.height, kHeight);
  EXPECT_FALSE(frame.holdsFrame());

  // The first present takes all the pixels, whatever rectangles it is given.
  fill(pixels, kRed);
  const Rect corner{0, 0, 1, 1};
  frame.present(std::span(&corner, 1));
  EXPECT_TRUE(frame.holdsFrame());
  for (Color c : shown()) ASSERT_EQ(c, kRed);

  // Later ones take the changed rectangles only, cut to the frame.
  fill(frame.pixels(), kBlue);
  const Rect changed[] = {{2, 1, 3, 2}, {6, 4, 10, 10}};
  frame.present(changed);
  const std::vector<Color> after = shown();
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const bool inChanged = changed[0].contains({x, y}) || changed[1].contains({x, y});
      EXPECT_EQ(after[static_cast<std::size_t>(y) * kWidth + x], inChanged ? kBlue : kRed)
          << "at " << x << ", " << y;
    }
}

TEST_F(SdlDenseFrameTest, NothingDrawnShowsNothingAndAnExposureBeforeAFrameIsIgnored) {
  SdlDenseFrame frame(window_, {kWidth, kHeight});
  frame.presentAgain();  // no frame yet: nothing to show, and no texture made for it
  EXPECT_FALSE(frame.holdsFrame());
  const Rect all{0, 0, kWidth, kHeight};
  frame.present(std::span(&all, 1));  // no pixels asked for, so nothing drawn
  EXPECT_FALSE(frame.holdsFrame());
}

}  // namespace
}  // namespace platform
