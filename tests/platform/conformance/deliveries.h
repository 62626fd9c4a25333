#pragma once

#include <functional>
#include <vector>

#include "tests/platform/conformance/display_driver.h"

namespace conformance {

// What a display delivers, kept in order as the tests read it.
class Deliveries {
 public:
  Deliveries(Display& display, const DisplayDriver& driver) : display_(display), driver_(driver) {}

  // Pumps until a message of type T arrives for `window`, or the system has had its time.
  template <class T>
  bool awaitMessage(WindowId window) {
    driver_.pumpUntil([this] { pumpOnce(); }, [&] { return !of<T>(window).empty(); });
    return !of<T>(window).empty();
  }
  void drain() {
    driver_.drain([this] { pumpOnce(); });
  }
  void clear() { all_.clear(); }

  // The messages of type T for `window`, in the order they came.
  template <class T>
  std::vector<T> of(WindowId window) const {
    std::vector<T> found;
    for (const Delivery& d : all_)
      if (const T* m = std::get_if<T>(&d.message); m != nullptr && d.window == window)
        found.push_back(*m);
    return found;
  }
  const std::vector<Delivery>& all() const { return all_; }

 private:
  void pumpOnce() {
    display_.pumpEvents(
        [this](WindowId w, const platform::Message& m) {
          all_.push_back({w, m});
        },
        false);
  }

  Display& display_;
  const DisplayDriver& driver_;
  std::vector<Delivery> all_;
};

}  // namespace conformance
