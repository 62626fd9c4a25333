#include "tests/platform/conformance/display_driver.h"

#include <thread>

namespace conformance {

void DisplayDriver::pumpUntil(const std::function<void()>& pumpOnce,
                              const std::function<bool()>& enough) const {
  const auto deadline = std::chrono::steady_clock::now() + patience();
  for (;;) {
    pumpOnce();
    if (enough() || std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void DisplayDriver::drain(const std::function<void()>& pumpOnce) const {
  // Input put in has reached the system before the driver returns; what it sends on arrives a
  // moment later.
  const auto deadline = std::chrono::steady_clock::now() + patience() / 4;
  for (;;) {
    pumpOnce();
    if (std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace conformance
