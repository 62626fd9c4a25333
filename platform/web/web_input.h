#pragma once

#include <cstdint>
#include <string_view>

#include "platform/messages.h"

namespace platform::web {

// The kinds of event the page queues, as page/event-queue.js numbers them
// (tests/web/test_shared_figures.mjs compares the two).
enum class EventKind : int {
  PointerDown = 1,
  PointerUp,
  KeyDown,
  CloseBox,
  Activated,
  Moved,
  Exposed,
};

// One queued event as the page hands it over (web_display.cpp's pageNextEvent): every field
// 32 bits, in this order.
struct EventRecord {
  int window;
  int kind;
  int x;
  int y;
  int button;
  unsigned time;
  int pointer;
  int modifiers;  // Shift 1, Ctrl 2, Alt 4
  int repeat;     // nonzero for a held key's repeats (KeyboardEvent.repeat)
};

// The layer's key press for a KeyDown record and its `key` value.
KeyDown keyDownOf(const EventRecord& record, std::string_view key);

// The layer's key for a keyboard event's `key` value (KeyboardEvent.key); Key::Other for every
// key the layer does not tell apart.
Key keyFromName(std::string_view name);

// How a pointer event came: pointerType of a PointerEvent.
// Reader: a screen reader's activation of a mirrored control, a click that never pairs with
// another into a double click.
enum class PointerKind : std::uint8_t { Mouse, Pen, Touch, Reader };

// How far apart, in the window's pixels, two presses of a double click may be: the desktop's
// few pixels for a mouse or pen, a fingertip's width for touch, both at the window's scale.
int doubleClickDistance(PointerKind kind, double layoutScale);

// How long, in milliseconds, the second press of a double click may come after the first.
constexpr int doubleClickTimeMs = 500;

// The density the windows are laid out for: 96 per CSS pixel, times the device's pixels per
// CSS pixel.
int pixelsPerInchFor(double devicePixelRatio);

}  // namespace platform::web
