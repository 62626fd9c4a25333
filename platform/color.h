#pragma once

#include <cstdint>

namespace platform {

// A colour as 0x00RRGGBB, the layout of every pixel surface of the layer.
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

// The desktop colour scheme: a classic light scheme.
constexpr Color clBtnFace = rgb(240, 240, 240);
constexpr Color clBtnHighlight = rgb(255, 255, 255);
constexpr Color clBtnShadow = rgb(160, 160, 160);
constexpr Color clBtnDkShadow = rgb(105, 105, 105);
constexpr Color clWindow = rgb(255, 255, 255);
constexpr Color clWindowText = rgb(0, 0, 0);
constexpr Color clBtnText = rgb(0, 0, 0);
constexpr Color clMenu = rgb(240, 240, 240);
constexpr Color clActiveCaption = rgb(0, 84, 227);
constexpr Color clFuchsia = rgb(255, 0, 255);
constexpr Color clBlack = rgb(0, 0, 0);
constexpr Color clWhite = rgb(255, 255, 255);

}  // namespace platform
