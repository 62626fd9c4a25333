#pragma once

#include <array>
#include <cstdint>

namespace platform {

// A colour as 0x00RRGGBB, the layout of every pixel surface of the layer, or a colour of the
// desktop's scheme (clBtnFace and the others below): those carry the flag 0x80000000 with the
// scheme entry in the low byte, and become the scheme's RGB value only when they are drawn, so a
// change of scheme shows at the next paint.
using Color = std::uint32_t;

constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (Color{r} << 16) | (Color{g} << 8) | Color{b};
}
constexpr std::uint8_t redOf(Color c) {
  return static_cast<std::uint8_t>(c >> 16);
}
constexpr std::uint8_t greenOf(Color c) {
  return static_cast<std::uint8_t>(c >> 8);
}
constexpr std::uint8_t blueOf(Color c) {
  return static_cast<std::uint8_t>(c);
}

// The entries of the desktop's colour scheme the layer draws with.
enum class SchemeColor : std::uint8_t {
  BtnFace,
  BtnHighlight,
  BtnShadow,
  BtnDkShadow,
  Window,
  WindowText,
  BtnText,
  Menu,
  ActiveCaption,
};
constexpr std::size_t schemeColorCount = 9;

constexpr Color schemeColorFlag = 0x80000000u;
constexpr Color schemeColor(SchemeColor entry) {
  return schemeColorFlag | static_cast<Color>(entry);
}
constexpr bool isSchemeColor(Color c) {
  return (c & schemeColorFlag) != 0;
}

// The RGB value of every scheme entry: the desktop's own where the display reports one
// (Display::colorScheme), else the classic light scheme.
struct ColorScheme {
  std::array<Color, schemeColorCount> values;
  Color operator[](SchemeColor entry) const { return values[static_cast<std::size_t>(entry)]; }
  Color& operator[](SchemeColor entry) { return values[static_cast<std::size_t>(entry)]; }
  friend bool operator==(const ColorScheme&, const ColorScheme&) = default;

  static ColorScheme classicLight();
};

constexpr Color clBtnFace = schemeColor(SchemeColor::BtnFace);
constexpr Color clBtnHighlight = schemeColor(SchemeColor::BtnHighlight);
constexpr Color clBtnShadow = schemeColor(SchemeColor::BtnShadow);
constexpr Color clBtnDkShadow = schemeColor(SchemeColor::BtnDkShadow);
constexpr Color clWindow = schemeColor(SchemeColor::Window);
constexpr Color clWindowText = schemeColor(SchemeColor::WindowText);
constexpr Color clBtnText = schemeColor(SchemeColor::BtnText);
constexpr Color clMenu = schemeColor(SchemeColor::Menu);
constexpr Color clActiveCaption = schemeColor(SchemeColor::ActiveCaption);
constexpr Color clFuchsia = rgb(255, 0, 255);
constexpr Color clBlack = rgb(0, 0, 0);
constexpr Color clWhite = rgb(255, 255, 255);

}  // namespace platform
