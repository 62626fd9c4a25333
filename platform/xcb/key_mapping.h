#pragma once

#include <cstdint>

#include "platform/messages.h"

namespace platform::xcb {

// The layer's key for an X keysym (ISO_Left_Tab is Shift+Tab, KP_Enter is Enter).
Key keyOfKeysym(std::uint32_t keysym);

// The modifiers in the state mask of an X key or button event (Shift, Control, Mod1 = Alt).
Modifiers modifiersOfState(std::uint16_t state);

}  // namespace platform::xcb
