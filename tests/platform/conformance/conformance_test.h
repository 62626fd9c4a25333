#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/platform/conformance/deliveries.h"
#include "tests/platform/conformance/display_driver.h"
#include "tests/toolkit/test_form.h"

namespace conformance {

// A test of one promise of display.h, run once for each adapter's driver (the parameter).
class DisplayConformance : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    driver = makeDriver(GetParam());
    if (const std::string reason = driver->unavailableReason(); !reason.empty())
      GTEST_SKIP() << reason;
  }
  // Opens the display, once the driver has set up the system around it.
  Display& openDisplay() {
    display = driver->open();
    deliveries = std::make_unique<Deliveries>(*display, *driver);
    return *display;
  }
  // A shown window of 160 × 120 that takes input.
  WindowId shownWindow() {
    const WindowId w =
        display->createWindow("Conformance", kWindowRect, platform::WindowRole::Main);
    display->show(w);
    driver->awaitShown(w);
    return w;
  }

  static constexpr platform::Rect kWindowRect{40, 50, 160, 120};
  std::unique_ptr<DisplayDriver> driver;
  std::unique_ptr<Display> display;
  std::unique_ptr<Deliveries> deliveries;
};

// A TestForm to the right of another, so that neither covers the other.
class SideForm : public TestForm {
 public:
  using TestForm::TestForm;
  void build() override {
    TestForm::build();
    setDesignedBounds(260, 20, 200, 100);
  }
};

// The toolkit's windows on the adapter's display: two TestForms side by side.
class ToolkitConformance : public DisplayConformance {
 protected:
  void SetUp() override {
    DisplayConformance::SetUp();
    if (IsSkipped()) return;
    app = std::make_unique<toolkit::TApplication>("Conformance", driver->open());
    app->CreateForm(main);
    app->CreateForm(dialog);
    main->Show();
    app->activateForm(*main);
    app->processMessages();
    driver->awaitShown(main->windowId());
  }
  void TearDown() override { app.reset(); }
  // Handles everything the system delivers for the input put in so far.
  void settle() {
    driver->drain([this] { app->processMessages(); });
  }
  static platform::Point centre(const toolkit::TControl& c) {
    return {c.left() + c.width() / 2, c.top() + c.height() / 2};
  }
  void click(toolkit::TForm& form, const toolkit::TControl& c) {
    driver->press(form.windowId(), centre(c));
    driver->release(form.windowId(), centre(c));
  }

  TestForm* main = nullptr;  // declared first: the application clears them when it goes
  SideForm* dialog = nullptr;
  std::unique_ptr<toolkit::TApplication> app;
};

// Names each test's instance by its adapter.
inline std::string adapterName(const ::testing::TestParamInfo<std::string>& info) {
  return info.param;
}

}  // namespace conformance
