#pragma once

#include <cstdint>
#include <string_view>

#include "platform/messages.h"

namespace platform::web {

// The layer's key for a keyboard event's `key` value (KeyboardEvent.key); Key::Other for every
// key the layer does not tell apart.
Key keyFromName(std::string_view name);

// How a pointer event came: pointerType of a PointerEvent.
enum class PointerKind : std::uint8_t { Mouse, Pen, Touch };

// How far apart, in the window's pixels, two presses of a double click may be: the desktop's
// few pixels for a mouse or pen, a fingertip's width for touch, both at the window's scale.
int doubleClickDistance(PointerKind kind, double layoutScale);

// How long, in milliseconds, the second press of a double click may come after the first.
constexpr int doubleClickTimeMs = 500;

// The density the windows are laid out for: 96 per CSS pixel, times the device's pixels per
// CSS pixel.
int pixelsPerInchFor(double devicePixelRatio);

}  // namespace platform::web
