/*
 * Turns what the browser reports into the layer's terms: key names and modifier bits into a
 * KeyDown, and pixel ratios into a double-click distance and a layout density. The functions share
 * no state; keyDownOf gets its key through keyFromName, which searches a fixed table.
 */
#include "platform/web/web_input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace platform::web {

namespace {
constexpr std::array<std::pair<std::string_view, Key>, 10> namedKeys{{
    {"Tab", Key::Tab},
    {"Enter", Key::Enter},
    {" ", Key::Space},
    {"Spacebar", Key::Space},
    {"Escape", Key::Escape},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"F4", Key::F4},
}};
}  // namespace

Key keyFromName(std::string_view name) {
  for (const auto& [keyName, key] : namedKeys)
    if (keyName == name) return key;
  return Key::Other;
}

KeyDown keyDownOf(const EventRecord& record, std::string_view key) {
  const int bits = record.modifiers;
  return {
      keyFromName(key), {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0}, record.repeat != 0};
}

int doubleClickDistance(PointerKind kind, double layoutScale) {
  // The desktop's double-click rectangle is 4 pixels wide; a finger lands within about 8 CSS
  // pixels of where it landed before.
  const double cssPixels = kind == PointerKind::Touch ? 16 : 4;
  // At scale 1.5 a touch gives 24 and a mouse 6; a tiny scale still gives 1.
  return std::max(1, static_cast<int>(std::lround(cssPixels * layoutScale)));
}

int pixelsPerInchFor(double devicePixelRatio) {
  // Written as a negation so that NaN, which fails the comparison, also gets 96.
  if (!(devicePixelRatio > 0)) return 96;
  return std::max(1, static_cast<int>(std::lround(96 * devicePixelRatio)));
}

}  // namespace platform::web
