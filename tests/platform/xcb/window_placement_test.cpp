/*
 * Checks which configure events count as a move: configured answers the new corner, or nullopt if
 * there is nothing to report. Its flag marks synthetic events, which matter once the window is
 * reparented into a frame.
 */
#include "platform/xcb/window_placement.h"

#include <gtest/gtest.h>

namespace platform::xcb {
namespace {

TEST(WindowPlacementTest, WithoutAWindowManagerEveryRealMoveIsReported) {
  WindowPlacement p({185, 135});
  EXPECT_EQ(p.configured({185, 135}, false), std::nullopt) << "where it was designed";
  EXPECT_EQ(p.configured({300, 200}, false), (Point{300, 200}));
  EXPECT_EQ(p.configured({300, 200}, false), std::nullopt) << "a resend is no move";
  p.placed({50, 60});
  EXPECT_EQ(p.configured({50, 60}, false), std::nullopt) << "the program's own move";
}

TEST(WindowPlacementTest, InAFrameTheSyntheticEventsGiveTheFramesCorner) {
  WindowPlacement p({185, 135});
  p.setReparented(true);
  p.setFrameOffset({1, 20});
  EXPECT_EQ(p.configured({1, 20}, false), std::nullopt) << "relative to the frame";
  EXPECT_EQ(p.configured({186, 155}, true), std::nullopt) << "mapped where it was designed";
  // The frame's offset is taken off: {51, 80} less {1, 20} is {50, 60}. The event before it came
  // out at the designed corner in the same way.
  EXPECT_EQ(p.configured({51, 80}, true), (Point{50, 60}));
  p.setReparented(false);
  EXPECT_EQ(p.configured({10, 10}, false), (Point{10, 10})) << "back on the root, no frame";
}

}  // namespace
}  // namespace platform::xcb
