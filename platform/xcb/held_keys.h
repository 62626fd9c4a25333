#pragma once

#include <array>
#include <bitset>
#include <cstdint>

namespace platform::xcb {

// Which keys are down, from the presses and releases the program saw, to tell a key's first press
// from the presses the server repeats while it is held. With detectable auto-repeat the server
// sends a held key's repeats as presses without releases between them.
class HeldKeys {
 public:
  // A key went down; returns true when it was down already: a repeat.
  bool press(std::uint8_t keycode);
  void release(std::uint8_t keycode);
  bool none() const { return down_.none(); }
  // Keeps only the keys that `keymap` (QueryKeymap's 32 bytes, a bit per keycode) says are down:
  // a key let go while another program had the keyboard sent its release there.
  void keepOnly(const std::array<std::uint8_t, 32>& keymap);

 private:
  std::bitset<256> down_;
};

}  // namespace platform::xcb
