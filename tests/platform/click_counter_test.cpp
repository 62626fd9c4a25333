/*
 * Checks how ClickCounter numbers presses: 2 for a press that follows another with the same button
 * in the same window, near enough in time and place, and 1 otherwise. The first test varies one
 * thing at a time against a fixed first press, on and just past each limit. The second runs one
 * counter through four presses, so each result rests on those before it.
 */
#include "platform/click_counter.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr int delay = 500, distance = 4;
constexpr Display::WindowId one{1}, two{2};

TEST(ClickCounterTest, SecondPressCloseInTimeAndPlaceIsADoubleClick) {
  struct Press {
    Display::WindowId window;
    MouseButton button;
    Point at;
    std::uint32_t time;
    int clicks;
  };
  struct Case {
    const char* what;
    Press second;
  };
  const Press first{one, MouseButton::Left, {100, 100}, 1000, 1};
  // The limits count as inside: 1500 is exactly 500 after the first press, 1501 is one too many.
  // At {104, 96} both axes are off by 4 and it still passes, so distance is judged per axis, not
  // along the diagonal.
  const Case cases[] = {
      {"same place, soon", {one, MouseButton::Left, {100, 100}, 1200, 2}},
      {"at the time limit", {one, MouseButton::Left, {100, 100}, 1500, 2}},
      {"too late", {one, MouseButton::Left, {100, 100}, 1501, 1}},
      {"at the distance limit", {one, MouseButton::Left, {104, 96}, 1100, 2}},
      {"too far", {one, MouseButton::Left, {105, 100}, 1100, 1}},
      {"other button", {one, MouseButton::Right, {100, 100}, 1100, 1}},
      {"other window", {two, MouseButton::Left, {100, 100}, 1100, 1}},
  };
  for (const Case& c : cases) {
    // A new counter for each case, since a press changes what the next one is compared with.
    ClickCounter counter;
    EXPECT_EQ(counter.press(first.window, first.button, first.at, first.time, delay, distance), 1);
    const Press& p = c.second;
    EXPECT_EQ(counter.press(p.window, p.button, p.at, p.time, delay, distance), p.clicks) << c.what;
  }
}

TEST(ClickCounterTest, ThirdPressStartsAgainAndServerTimeMayWrap) {
  ClickCounter counter;
  EXPECT_EQ(counter.press(one, MouseButton::Left, {0, 0}, 0xFFFFFF00, delay, distance), 1);
  // In 32-bit unsigned arithmetic 0x00000010 - 0xFFFFFF00 is 0x110, or 272, so this press is
  // within the 500 although its time is the smaller number.
  EXPECT_EQ(counter.press(one, MouseButton::Left, {0, 0}, 0x00000010, delay, distance), 2);
  EXPECT_EQ(counter.press(one, MouseButton::Left, {0, 0}, 0x00000020, delay, distance), 1);
  EXPECT_EQ(counter.press(one, MouseButton::Left, {0, 0}, 0x00000030, delay, distance), 2);
}

}  // namespace
}  // namespace platform
