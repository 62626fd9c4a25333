/*
 * Checks the reading of the double-click time and distance from an _XSETTINGS_SETTINGS property.
 * Blob assembles the bytes: its constructor writes the header, each chained call appends one
 * record, and bytes or cutTo hands out a copy. The expected results fall back on 500 ms and 4 px
 * for whatever cannot be read.
 */
#include "platform/xcb/xsettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::xcb {
namespace {

// Builds _XSETTINGS_SETTINGS blobs in either byte order.
class Blob {
 public:
  // Writes 12 bytes: the byte order and three bytes of padding, the serial, the count. The count
  // is not checked against the records added later, so a test can announce more than it supplies.
  explicit Blob(bool bigEndian, std::uint32_t count) : bigEndian_(bigEndian) {
    bytes_ = {static_cast<std::uint8_t>(bigEndian ? 1 : 0), 0, 0, 0};
    card32(7);  // serial
    card32(count);
  }
  // A record of type 0. Net/DoubleClickTime has 19 characters, padded to 20, so its record takes 4
  // + 20 + 4 + 4 = 32 bytes.
  Blob& integer(const std::string& name, std::int32_t value) {
    header(0, name);
    card32(static_cast<std::uint32_t>(value));
    return *this;
  }
  // The length written is that of the text without its padding; a reader has to round it up to
  // find the next record.
  Blob& string(const std::string& name, const std::string& value) {
    header(1, name);
    card32(static_cast<std::uint32_t>(value.size()));
    text(value);
    return *this;
  }
  // A record of type 2 has a value of eight bytes. They are all alike, so they read the same in
  // either byte order.
  Blob& colour(const std::string& name) {
    header(2, name);
    for (int i = 0; i < 8; ++i) bytes_.push_back(0x11);
    return *this;
  }
  std::vector<std::uint8_t> bytes() const { return bytes_; }
  // n must not exceed the blob's size, or the range runs past its end.
  std::vector<std::uint8_t> cutTo(std::size_t n) const {
    return {bytes_.begin(), bytes_.begin() + n};
  }

 private:
  // Appends the low size bytes of v. For four bytes the shifts run 24, 16, 8, 0 in big endian and
  // 0, 8, 16, 24 in little endian.
  void card(std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i) {
      const int shift = 8 * (bigEndian_ ? size - 1 - i : i);
      bytes_.push_back(static_cast<std::uint8_t>(v >> shift));
    }
  }
  void card32(std::uint32_t v) { card(v, 4); }
  // Padding is counted from the start of the blob, not of the text. The two agree because each
  // text begins at a multiple of 4, after whole 4-byte fields.
  void text(const std::string& s) {
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  }
  void header(std::uint8_t type, const std::string& name) {
    bytes_.push_back(type);
    bytes_.push_back(0);
    card(static_cast<std::uint32_t>(name.size()), 2);
    text(name);
    card32(3);  // last-change serial
  }

  bool bigEndian_;
  std::vector<std::uint8_t> bytes_;
};

TEST(XsettingsTest, ReadsDoubleClickSettingsAmongOthersInBothByteOrders) {
  for (const bool bigEndian : {false, true}) {
    // The records in between differ in type and length, so the distance is found only if each one
    // is stepped over by its exact size.
    const auto blob = Blob(bigEndian, 5)
                          .string("Net/ThemeName", "Adwaita")
                          .integer("Net/DoubleClickTime", 400)
                          .colour("Gtk/Colour")
                          .integer("Gtk/CursorBlinkTime", 1200)
                          .integer("Net/DoubleClickDistance", 8)
                          .bytes();
    const DoubleClickSettings s = parseDoubleClickSettings(blob);
    EXPECT_EQ(s.timeMs, 400) << "big endian " << bigEndian;
    EXPECT_EQ(s.distancePx, 8) << "big endian " << bigEndian;
  }
}

TEST(XsettingsTest, KeepsDefaultsForWhatIsMissingOrMalformed) {
  const auto onlyTime = Blob(false, 1).integer("Net/DoubleClickTime", 250).bytes();
  const auto full =
      Blob(false, 2).string("Net/ThemeName", "Adwaita").integer("Net/DoubleClickTime", 250).bytes();
  struct Case {
    const char* what;
    std::vector<std::uint8_t> blob;
    int timeMs;
    int distancePx;
  };
  // What was read before the fault is kept, and the rest stays at its default. The cut at 30 bytes
  // ends within the theme's record, so the time behind it is never reached.
  const Case cases[] = {
      {"empty", {}, 500, 4},
      {"only the time", onlyTime, 250, 4},
      {"bad byte order", {7, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, 500, 4},
      {"count beyond the records", Blob(false, 3).integer("Net/DoubleClickTime", 250).bytes(), 250,
       4},
      {"cut inside the string before the time",
       Blob(false, 2)
           .string("Net/ThemeName", "Adwaita")
           .integer("Net/DoubleClickTime", 250)
           .cutTo(30),
       500, 4},
      {"cut inside the time's value", std::vector<std::uint8_t>(full.begin(), full.end() - 2), 500,
       4},
      {"zero time ignored", Blob(false, 1).integer("Net/DoubleClickTime", 0).bytes(), 500, 4},
      {"unknown type ends the reading",
       [] {
         auto b = Blob(false, 2).integer("Net/DoubleClickDistance", 9).bytes();
         // A whole record header of type 9, named x. The size of its value cannot be known, so
         // nothing after it could be located; the distance before it still counts.
         b.insert(b.end(), {9, 0, 1, 0, 'x', 0, 0, 0, 0, 0, 0, 0});
         return b;
       }(),
       500, 9},
  };
  for (const Case& c : cases) {
    const DoubleClickSettings s = parseDoubleClickSettings(c.blob);
    EXPECT_EQ(s.timeMs, c.timeMs) << c.what;
    EXPECT_EQ(s.distancePx, c.distancePx) << c.what;
  }
}

}  // namespace
}  // namespace platform::xcb
