#include "tests/platform/conformance/memory_driver.h"

#include "platform/memory/memory_display.h"

namespace conformance {

namespace {

// The display in memory has no system under it: the input a system would send is queued as the
// messages the other adapters make of it.
class MemoryDriver : public DisplayDriver {
 public:
  std::unique_ptr<Display> open() override {
    auto display = std::make_unique<platform::MemoryDisplay>();
    display_ = display.get();
    return display;
  }
  void holdKey(WindowId window, platform::Key key) override {
    display_->queue(window, platform::KeyDown{key, {}, false});
    for (int i = 0; i < 3; ++i) display_->queue(window, platform::KeyDown{key, {}, true});
  }
  void press(WindowId window, platform::Point point) override {
    display_->queue(window, platform::MouseDown{platform::MouseButton::Left, point, 1});
    held_ = true;
  }
  void release(WindowId window, platform::Point point) override {
    display_->queue(window, platform::MouseUp{platform::MouseButton::Left, point});
    held_ = false;
  }
  std::string turnWheel(WindowId window, platform::Point point, bool up) override {
    display_->queue(window, platform::MouseWheel{point, up ? 120 : -120, false, {}});
    return {};
  }
  // As a system does, motion reaches the window only while the button is held.
  std::string movePointer(WindowId window, platform::Point point) override {
    if (held_) display_->queue(window, platform::MouseMove{point});
    return {};
  }
  std::string resizeWindow(WindowId window, platform::Size size) override {
    display_->resizeWindow(window, size);
    return {};
  }
  std::string takeMouseAway(WindowId window) override {
    display_->queue(window, platform::CaptureLost{});
    return {};
  }
  std::string expose(WindowId) override {
    return "the display in memory keeps every window's screen image; nothing is ever lost";
  }
  std::string singlePressesRefusal() const override {
    return "the display in memory delivers the click count its caller queues";
  }

 private:
  platform::MemoryDisplay* display_ = nullptr;
  bool held_ = false;
};

}  // namespace

std::unique_ptr<DisplayDriver> makeMemoryDriver() {
  return std::make_unique<MemoryDriver>();
}

}  // namespace conformance
