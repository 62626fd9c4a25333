// A press the system takes away ends with CaptureLost.
#include "tests/platform/conformance/conformance_test.h"

namespace conformance {

namespace {

using APressTakenAway = DisplayConformance;
using APressTakenAwayThroughTheToolkit = ToolkitConformance;

TEST_P(APressTakenAway, EndsWithCaptureLost) {
  openDisplay();
  const WindowId w = shownWindow();
  driver->press(w, {20, 20});
  // The press must have arrived before the mouse is taken away, or there would be no held button
  // to lose.
  ASSERT_TRUE(deliveries->awaitMessage<platform::MouseDown>(w));
  // Empties the record, so that only a CaptureLost pumped after this point can satisfy the wait
  // below.
  deliveries->clear();
  // An empty string means the driver did it; a reason skips the test for this adapter.
  if (const std::string refusal = driver->takeMouseAway(w); !refusal.empty())
    GTEST_SKIP() << refusal;
  EXPECT_TRUE(deliveries->awaitMessage<platform::CaptureLost>(w));
  driver->release(w, {20, 20});
}

TEST_P(APressTakenAwayThroughTheToolkit, EndsWithoutAClick) {
  const platform::Point at = centre(*main->cancel);
  driver->press(main->windowId(), at);
  settle();
  // Without this check the test could pass on a button that never went down, and the later
  // EXPECT_FALSE would prove nothing.
  ASSERT_TRUE(main->cancel->pressed());
  if (const std::string refusal = driver->takeMouseAway(main->windowId()); !refusal.empty())
    GTEST_SKIP() << refusal;
  settle();
  EXPECT_FALSE(main->cancel->pressed());
  // The user still lets go over the button after the loss; the same release would otherwise
  // complete the click.
  driver->release(main->windowId(), at);
  settle();
  EXPECT_EQ(main->cancelClicks, 0) << "the release after the loss is no click";

  // A whole press and release now must count, which shows that the loss left no stale state in the
  // button.
  click(*main, *main->cancel);
  settle();
  EXPECT_EQ(main->cancelClicks, 1) << "a press after that clicks as before";
}

INSTANTIATE_TEST_SUITE_P(Adapters, APressTakenAway, ::testing::ValuesIn(driverNames()),
                         adapterName);
INSTANTIATE_TEST_SUITE_P(Adapters, APressTakenAwayThroughTheToolkit,
                         ::testing::ValuesIn(driverNames()), adapterName);

}  // namespace

}  // namespace conformance
