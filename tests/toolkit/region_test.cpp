/*
 * Checks that an invalid region joins rectangles that overlap or meet at an edge or corner into
 * their bounding rectangle, and that taking the region empties it. Each case adds its rectangles
 * in turn to a fresh region.
 */
#include "toolkit/region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using platform::Rect;
using toolkit::InvalidRegion;

namespace {
// Compares all four fields, so equal sets of rectangles become equal lists and the order in which
// the region returns them does not matter.
std::vector<Rect> sorted(std::vector<Rect> rects) {
  std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) {
    return std::tie(a.left, a.top, a.width, a.height) < std::tie(b.left, b.top, b.width, b.height);
  });
  return rects;
}
}  // namespace

// A union can meet a rectangle that the added one did not: {10, 0, 5, 5} joins {0, 0, 10, 30} to
// {0, 0, 15, 30}, which now meets {15, 25, 5, 5} at x = 15 and becomes {0, 0, 20, 30}.
TEST(InvalidRegion, MergesRectanglesThatTouchAndKeepsOthersApart) {
  const struct {
    const char* what;
    std::vector<Rect> added;
    std::vector<Rect> region;
  } cases[] = {
      {"nothing", {}, {}},
      {"an empty rectangle is no area", {{5, 5, 0, 10}, {5, 5, 10, -1}}, {}},
      {"apart", {{0, 0, 10, 10}, {20, 0, 10, 10}}, {{0, 0, 10, 10}, {20, 0, 10, 10}}},
      {"one pixel of gap stays apart",
       {{0, 0, 10, 10}, {11, 0, 10, 10}},
       {{0, 0, 10, 10}, {11, 0, 10, 10}}},
      {"side by side", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 20, 10}}},
      {"corner to corner", {{0, 0, 10, 10}, {10, 10, 5, 5}}, {{0, 0, 15, 15}}},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
      {"inside", {{0, 0, 10, 10}, {2, 2, 3, 3}}, {{0, 0, 10, 10}}},
      {"a union that reaches one the added rectangle does not touch",
       {{0, 0, 10, 30}, {15, 25, 5, 5}, {10, 0, 5, 5}},
       {{0, 0, 20, 30}}},
      {"a bridge between two", {{0, 0, 10, 10}, {20, 0, 10, 10}, {10, 0, 10, 1}}, {{0, 0, 30, 10}}},
  };
  for (const auto& c : cases) {
    InvalidRegion region;
    for (const Rect& r : c.added) region.add(r);
    EXPECT_EQ(region.empty(), c.region.empty()) << c.what;
    EXPECT_EQ(sorted(region.take()), sorted(c.region)) << c.what;
    EXPECT_TRUE(region.empty()) << c.what << ": taking leaves nothing";
  }
}
