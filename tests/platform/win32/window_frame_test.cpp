#include "platform/win32/window_frame.h"

#include <gtest/gtest.h>

namespace platform::win32 {
namespace {

TEST(WindowFrameTest, TheOuterCornerStaysWhereTheLayerPutsItAndTheFrameGrowsOutward) {
  // AdjustWindowRectEx of an empty client rectangle for a tool window with a small caption.
  const FrameInsets frame = insetsOfAdjustedRect(-3, -22, 3, 3);
  EXPECT_EQ(frame, (FrameInsets{3, 22, 3, 3}));
  EXPECT_EQ(windowRectOf({185, 135}, {633, 466}, frame), (Rect{185, 135, 639, 491}));
  EXPECT_EQ(clientRectOf({185, 135}, {633, 466}, frame), (Rect{188, 157, 633, 466}));
  EXPECT_EQ(windowRectOf({-20, 5}, {10, 10}, FrameInsets{}), (Rect{-20, 5, 10, 10}))
      << "no frame: the window is its client area";
}

}  // namespace
}  // namespace platform::win32
