// A held key: the first KeyDown is no repeat, the system's repeats are.
#include "tests/platform/conformance/conformance_test.h"

namespace conformance {

namespace {

using platform::Key;
using platform::KeyDown;
using HeldKey = DisplayConformance;
using HeldKeyThroughTheToolkit = ToolkitConformance;

TEST_P(HeldKey, ComesFirstWithoutRepeatThenAsTheSystemsRepeats) {
  openDisplay();
  const WindowId w = shownWindow();
  // Twice: letting go ends the hold, so the next press is no repeat either.
  for (int hold = 0; hold < 2; ++hold) {
    SCOPED_TRACE(hold == 0 ? "first hold" : "second hold");
    deliveries->clear();
    driver->holdKey(w, Key::Enter);
    deliveries->drain();
    const std::vector<KeyDown> keys = deliveries->of<KeyDown>(w);
    ASSERT_GE(keys.size(), 2u) << "the system repeated the held key";
    EXPECT_EQ(keys.front().key, Key::Enter);
    EXPECT_FALSE(keys.front().repeat) << "the first KeyDown of a held key";
    for (std::size_t i = 1; i < keys.size(); ++i) {
      EXPECT_EQ(keys[i].key, Key::Enter);
      EXPECT_TRUE(keys[i].repeat) << "KeyDown " << i << " is one of the system's repeats";
    }
  }
}

TEST_P(HeldKeyThroughTheToolkit, ClicksTheFocusedButtonOnce) {
  ASSERT_EQ(main->activeControl(), main->ok);
  driver->holdKey(main->windowId(), Key::Enter);
  settle();
  EXPECT_EQ(main->okClicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Adapters, HeldKey, ::testing::ValuesIn(driverNames()), adapterName);
INSTANTIATE_TEST_SUITE_P(Adapters, HeldKeyThroughTheToolkit, ::testing::ValuesIn(driverNames()),
                         adapterName);

}  // namespace

}  // namespace conformance
