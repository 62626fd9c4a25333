// The web adapter's pure logic: key names, key records, the double-click slop of each kind of
// pointer, the density the windows are laid out for, and the order of a pixel's bytes in a canvas.
#include "platform/web/web_input.h"

#include <gtest/gtest.h>

#include "platform/web/canvas_pixels.h"

using platform::Key;
using namespace platform::web;

TEST(WebInput, KeyNamesOfTheBrowserBecomeTheLayersKeys) {
  const std::pair<const char*, Key> cases[] = {
      {"Tab", Key::Tab},          {"Enter", Key::Enter},
      {" ", Key::Space},          {"Spacebar", Key::Space},
      {"Escape", Key::Escape},    {"ArrowLeft", Key::Left},
      {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},
      {"ArrowDown", Key::Down},   {"F4", Key::F4},
      {"a", Key::Other},          {"Shift", Key::Other},
      {"", Key::Other},           {"tab", Key::Other},
      {"Space", Key::Other},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(keyFromName(name), key) << '"' << name << '"';
}

TEST(WebInput, AKeyRecordCarriesItsModifiersAndWhetherTheKeyRepeats) {
  struct Case {
    const char* key;
    int modifiers;
    int repeat;
    platform::KeyDown expected;
  };
  const Case cases[] = {
      {"Enter", 0, 0, {Key::Enter, {}, false}},
      {"Enter", 0, 1, {Key::Enter, {}, true}},
      {"Tab", 1, 1, {Key::Tab, {true, false, false}, true}},
      {"F4", 4, 0, {Key::F4, {false, false, true}, false}},
      {"a", 2 | 4, 1, {Key::Other, {false, true, true}, true}},
  };
  for (const Case& c : cases) {
    EventRecord record{};
    record.kind = static_cast<int>(EventKind::KeyDown);
    record.modifiers = c.modifiers;
    record.repeat = c.repeat;
    const platform::KeyDown k = keyDownOf(record, c.key);
    SCOPED_TRACE(testing::Message()
                 << c.key << " modifiers " << c.modifiers << " repeat " << c.repeat);
    EXPECT_EQ(k.key, c.expected.key);
    EXPECT_EQ(k.modifiers.shift, c.expected.modifiers.shift);
    EXPECT_EQ(k.modifiers.ctrl, c.expected.modifiers.ctrl);
    EXPECT_EQ(k.modifiers.alt, c.expected.modifiers.alt);
    EXPECT_EQ(k.repeat, c.expected.repeat);
  }
}

TEST(WebInput, ATapMayLandFartherFromTheFirstThanAMouseClickAndBothGrowWithTheScale) {
  EXPECT_EQ(doubleClickDistance(PointerKind::Mouse, 1), 4);
  EXPECT_EQ(doubleClickDistance(PointerKind::Pen, 1), 4);
  EXPECT_EQ(doubleClickDistance(PointerKind::Touch, 1), 16);
  EXPECT_EQ(doubleClickDistance(PointerKind::Mouse, 3), 12);
  EXPECT_EQ(doubleClickDistance(PointerKind::Touch, 1.5), 24);
  EXPECT_EQ(doubleClickDistance(PointerKind::Mouse, 0.1), 1) << "never less than a pixel";
}

TEST(WebInput, TheLayoutDensityIs96PerCssPixelTimesTheDeviceRatio) {
  const std::pair<double, int> cases[] = {
      {1, 96}, {1.25, 120}, {1.5, 144}, {2, 192}, {3, 288}, {2.625, 252}, {0, 96}, {-1, 96},
  };
  for (const auto& [ratio, ppi] : cases) EXPECT_EQ(pixelsPerInchFor(ratio), ppi) << ratio;
}

TEST(CanvasPixels, TheLayersWordsBecomeTheCanvasBytesOfTheRectangleOnly) {
  platform::PixelSurface surface(4, 3, 0x000000);
  surface.row(1)[1] = 0x112233;
  surface.row(1)[2] = 0xa0b0c0;
  surface.row(2)[1] = 0xffffff;
  surface.row(2)[3] = 0x010203;  // outside the rectangle
  std::vector<std::uint8_t> bytes(2 * 2 * 4 + 1, 7);
  copyToCanvasPixels(surface, {1, 1, 2, 2}, bytes.data());
  const std::vector<std::uint8_t> expected = {
      0x11, 0x22, 0x33, 255, 0xa0, 0xb0, 0xc0, 255,  // row 1
      0xff, 0xff, 0xff, 255, 0x00, 0x00, 0x00, 255,  // row 2
      7,                                             // past the rectangle: untouched
  };
  EXPECT_EQ(bytes, expected);
}

TEST(CanvasBands, StayWithinTheirRoomAndHoldAtLeastARow) {
  struct Case {
    int width;
    int rows;
  };
  const Case cases[] = {
      {633, 103},   // the main window at ratio 1: a few bands
      {1899, 34},   // the same window at ratio 3
      {1, 65536},   // a thin rectangle: many rows to a band
      {0, 65536},   // an empty one asks for nothing unreasonable
      {100000, 1},  // wider than a band's room: still a row at a time
  };
  for (const Case& c : cases) {
    EXPECT_EQ(canvasBandRows(c.width), c.rows) << c.width;
    if (c.rows > 1) {
      EXPECT_LE(static_cast<std::size_t>(c.rows) * c.width * 4, kCanvasBandBytes) << c.width;
    }
  }
}
