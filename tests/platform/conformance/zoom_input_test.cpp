// The wheel at the pointer, pointer motion only while a button is held, and the keys + - 0.
#include "tests/platform/conformance/conformance_test.h"

namespace conformance {

namespace {

using platform::Key;
using platform::KeyDown;
using platform::MouseMove;
using platform::MouseWheel;
using platform::Point;
using ZoomInput = DisplayConformance;

// The two notches are turned at different points, so a position remembered from the first would
// show in the second.
TEST_P(ZoomInput, WheelNotchesComeAtThePointerIn120ths) {
  openDisplay();
  const WindowId w = shownWindow();
  deliveries->clear();
  if (const std::string refusal = driver->turnWheel(w, {30, 40}, true); !refusal.empty())
    GTEST_SKIP() << refusal;
  // A driver that took the first notch has no ground to refuse this one, so a refusal here fails
  // the test instead of skipping it.
  ASSERT_TRUE(driver->turnWheel(w, {31, 41}, false).empty());
  deliveries->drain();
  const std::vector<MouseWheel> turns = deliveries->of<MouseWheel>(w);
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_EQ(turns[0].position, (Point{30, 40}));
  EXPECT_EQ(turns[0].delta, 120);
  EXPECT_EQ(turns[1].position, (Point{31, 41}));
  EXPECT_EQ(turns[1].delta, -120);
  EXPECT_FALSE(turns[0].horizontal || turns[1].horizontal);
}

// The moves go to 25,25 unheld, then 70,60 and 90,80 held, then 100,100 after the release. Nothing
// requires 70,60 to arrive, so an adapter that merges moves passes as long as the last held
// position comes through.
TEST_P(ZoomInput, MotionComesWhileTheButtonIsHeldAndNotOtherwise) {
  openDisplay();
  const WindowId w = shownWindow();
  if (const std::string refusal = driver->movePointer(w, {20, 20}); !refusal.empty())
    GTEST_SKIP() << refusal;
  // Draining before clearing throws away what the first move caused, so that it cannot count as
  // motion below.
  deliveries->drain();
  deliveries->clear();
  ASSERT_TRUE(driver->movePointer(w, {25, 25}).empty());
  driver->press(w, {25, 25});
  ASSERT_TRUE(driver->movePointer(w, {70, 60}).empty());
  ASSERT_TRUE(driver->movePointer(w, {90, 80}).empty());
  driver->release(w, {90, 80});
  ASSERT_TRUE(driver->movePointer(w, {100, 100}).empty());
  deliveries->drain();
  const std::vector<MouseMove> moves = deliveries->of<MouseMove>(w);
  ASSERT_FALSE(moves.empty()) << "no motion while the button was held";
  EXPECT_EQ(moves.back().position, (Point{90, 80})) << "the last move before the release";
  for (const MouseMove& m : moves)
    EXPECT_FALSE(m.position == (Point{25, 25}) || m.position == (Point{100, 100}))
        << "a move without the button held";
}

TEST_P(ZoomInput, AViewerGivenANewSizeSaysSoAndGivesPixelsOfThatSize) {
  openDisplay();
  const WindowId w = display->createWindow("Viewer", kWindowRect, platform::WindowRole::Viewer);
  display->show(w);
  driver->awaitShown(w);
  // Messages caused by showing the window are dropped, so the sizes collected below belong to the
  // resize.
  deliveries->drain();
  deliveries->clear();
  const platform::Size larger{kWindowRect.width + 90, kWindowRect.height + 70};
  if (const std::string refusal = driver->resizeWindow(w, larger); !refusal.empty())
    GTEST_SKIP() << refusal;
  deliveries->drain();
  const std::vector<platform::Resized> sizes = deliveries->of<platform::Resized>(w);
  ASSERT_FALSE(sizes.empty()) << "no Resized";
  // Sizes on the way are allowed; the last one has to be the size asked for.
  EXPECT_EQ(sizes.back().size, larger);
  const platform::SurfaceView pixels = display->windowSurface(w);
  EXPECT_EQ(pixels.width, larger.width);
  EXPECT_EQ(pixels.height, larger.height);
}

TEST_P(ZoomInput, TheKeysThatTypePlusMinusAndZeroComeAsThoseKeys) {
  openDisplay();
  const WindowId w = shownWindow();
  for (const Key key : {Key::Plus, Key::Minus, Key::Zero}) {
    // Clearing in each round makes front() belong to this key. Later entries may be repeats, since
    // holdKey() keeps the key down.
    deliveries->clear();
    driver->holdKey(w, key);
    deliveries->drain();
    const std::vector<KeyDown> keys = deliveries->of<KeyDown>(w);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front().key, key) << static_cast<int>(key);
  }
}

// Each test above runs once for every name that driverNames() returns.
INSTANTIATE_TEST_SUITE_P(Adapters, ZoomInput, ::testing::ValuesIn(driverNames()), adapterName);

}  // namespace

}  // namespace conformance
