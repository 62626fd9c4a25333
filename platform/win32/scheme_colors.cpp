/*
 * Builds the layer's colour scheme by asking the given function for each system colour in a fixed
 * table and reordering the bytes of the answer.
 */
#include "platform/win32/scheme_colors.h"

#include <utility>

namespace platform::win32 {

namespace {
// GetSysColor's indices, as winuser.h defines them.
constexpr std::pair<SchemeColor, int> sysColorIndex[] = {
    {SchemeColor::BtnFace, 15},      {SchemeColor::BtnHighlight, 20},
    {SchemeColor::BtnShadow, 16},    {SchemeColor::BtnDkShadow, 21},
    {SchemeColor::Window, 5},        {SchemeColor::WindowText, 8},
    {SchemeColor::BtnText, 18},      {SchemeColor::Menu, 4},
    {SchemeColor::ActiveCaption, 2},
};
// A change of schemeColorCount without a matching row here stops the build.
static_assert(std::size(sysColorIndex) == schemeColorCount, "every scheme entry is read");

// A COLORREF has red in its lowest byte: 0x00112233 gives red 0x33, green 0x22, blue 0x11.
Color colorOfColorref(std::uint32_t colorref) {
  return rgb(static_cast<std::uint8_t>(colorref), static_cast<std::uint8_t>(colorref >> 8),
             static_cast<std::uint8_t>(colorref >> 16));
}
}  // namespace

ColorScheme schemeOfSysColors(const std::function<std::uint32_t(int index)>& sysColor) {
  ColorScheme scheme{};
  for (const auto& [entry, index] : sysColorIndex) scheme[entry] = colorOfColorref(sysColor(index));
  return scheme;
}

}  // namespace platform::win32
