// An exposure: forwarded while the window has shown no frame, answered from its pixels after.
#include <chrono>
#include <thread>

#include "tests/platform/conformance/conformance_test.h"

namespace conformance {

namespace {

using platform::Exposed;
using AnExposure = DisplayConformance;

constexpr platform::Color kDrawn = 0x336699;

void drawAndPresent(Display& display, WindowId w) {
  const platform::SurfaceView s = display.windowSurface(w);
  ASSERT_GT(s.width, 0);
  for (int y = 0; y < s.height; ++y) std::fill_n(s.row(y), s.width, kDrawn);
  const platform::Rect whole{0, 0, s.width, s.height};
  display.present(w, std::span(&whole, 1));
}

TEST_P(AnExposure, IsForwardedBeforeTheFirstPresentAndAnsweredFromTheWindowsPixelsAfter) {
  openDisplay();
  const WindowId w = shownWindow();
  if (const std::string refusal = driver->expose(w); !refusal.empty()) GTEST_SKIP() << refusal;
  EXPECT_TRUE(deliveries->awaitMessage<Exposed>(w)) << "before the first present";

  drawAndPresent(*display, w);
  deliveries->drain();
  deliveries->clear();
  driver->expose(w);
  deliveries->drain();
  EXPECT_TRUE(deliveries->of<Exposed>(w).empty()) << "after a present";
  if (driver->screenPixel(w, {5, 5})) {
    // The display answers the exposure a moment after it has read it.
    std::optional<platform::Color> shown;
    driver->pumpUntil(
        [&] {
          shown = driver->screenPixel(w, {5, 5});
        },
        [&] { return shown == kDrawn; });
    EXPECT_EQ(shown, kDrawn) << "the screen shows the window's own pixels again";
  }

  // Hidden and shown again, the window shows nothing until it is drawn anew.
  display->hide(w);
  display->show(w);
  driver->awaitShown(w);
  deliveries->drain();
  deliveries->clear();
  driver->expose(w);
  EXPECT_TRUE(deliveries->awaitMessage<Exposed>(w)) << "after hiding and showing";
}

INSTANTIATE_TEST_SUITE_P(Adapters, AnExposure, ::testing::ValuesIn(driverNames()), adapterName);

}  // namespace

}  // namespace conformance
