// The double-click rule, for the adapters whose system reports single presses.
#include "tests/platform/conformance/conformance_test.h"

namespace conformance {

namespace {

using TheDoubleClickRule = DisplayConformance;

TEST_P(TheDoubleClickRule, CountsASecondPressNearInTimeAndPlaceAsTwoAndAThirdAsOne) {
  if (const std::string refusal = driver->singlePressesRefusal(); !refusal.empty())
    GTEST_SKIP() << refusal;
  openDisplay();
  const WindowId w = shownWindow();
  struct Press {
    platform::Point at;
    int clicks;
  };
  const Press presses[] = {
      {{20, 20}, 1},
      {{21, 21}, 2},   // near the first, at once
      {{21, 21}, 1},   // a third starts again
      {{120, 90}, 1},  // at once, but far from the one before
  };
  for (const Press& p : presses) {
    driver->press(w, p.at);
    driver->release(w, p.at);
  }
  deliveries->drain();
  const std::vector<platform::MouseDown> downs = deliveries->of<platform::MouseDown>(w);
  ASSERT_EQ(downs.size(), std::size(presses));
  for (std::size_t i = 0; i < downs.size(); ++i) {
    EXPECT_EQ(downs[i].position, presses[i].at) << "press " << i;
    EXPECT_EQ(downs[i].clicks, presses[i].clicks) << "press " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Adapters, TheDoubleClickRule, ::testing::ValuesIn(driverNames()),
                         adapterName);

}  // namespace

}  // namespace conformance
