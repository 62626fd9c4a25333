// A modal window's owner takes no input while the modal window shows.
#include <chrono>
#include <thread>

#include "tests/platform/conformance/conformance_test.h"

namespace conformance {

namespace {

using AModalOwner = ToolkitConformance;

TEST_P(AModalOwner, TakesNoInputWhileTheModalWindowShows) {
  click(*main, *main->cancel);
  settle();
  ASSERT_EQ(main->cancelClicks, 1) << "the owner takes a click before the modal window shows";

  dialog->onOk = [this] { dialog->Close(); };
  bool putIn = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  app->onIdle = [&] {
    if (!dialog->isModal()) return false;
    if (!putIn) {
      putIn = true;
      driver->awaitShown(dialog->windowId());
      // A click and a key on the owner, then the click that closes the dialog: once the dialog
      // has had its click, the system has delivered the owner's input before it.
      click(*main, *main->cancel);
      driver->holdKey(main->windowId(), platform::Key::Tab);
      click(*dialog, *dialog->ok);
    } else if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the dialog never took its click";
      dialog->Close();
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  };
  dialog->ShowModal();
  app->onIdle = nullptr;
  settle();
  EXPECT_EQ(dialog->okClicks, 1) << "the dialog took its click";
  EXPECT_EQ(main->cancelClicks, 1) << "the click on the owner reached its button";
  EXPECT_EQ(main->activeControl(), main->cancel) << "Tab on the owner moved its focus";
}

INSTANTIATE_TEST_SUITE_P(Adapters, AModalOwner, ::testing::ValuesIn(driverNames()), adapterName);

}  // namespace

}  // namespace conformance
