#include "platform/color.h"

namespace platform {

namespace {
ColorScheme& schemeInForce() {
  static ColorScheme scheme = ColorScheme::classicLight();
  return scheme;
}
}  // namespace

ColorScheme ColorScheme::classicLight() {
  ColorScheme s{};
  s[SchemeColor::BtnFace] = rgb(240, 240, 240);
  s[SchemeColor::BtnHighlight] = rgb(255, 255, 255);
  s[SchemeColor::BtnShadow] = rgb(160, 160, 160);
  s[SchemeColor::BtnDkShadow] = rgb(105, 105, 105);
  s[SchemeColor::Window] = rgb(255, 255, 255);
  s[SchemeColor::WindowText] = rgb(0, 0, 0);
  s[SchemeColor::BtnText] = rgb(0, 0, 0);
  s[SchemeColor::Menu] = rgb(240, 240, 240);
  s[SchemeColor::ActiveCaption] = rgb(0, 84, 227);
  return s;
}

const ColorScheme& colorScheme() {
  return schemeInForce();
}

void setColorScheme(const ColorScheme& scheme) {
  schemeInForce() = scheme;
}

Color colorToRGB(Color c) {
  if (!isSchemeColor(c)) return c;
  const std::size_t entry = c & 0xFFu;
  return entry < schemeColorCount ? schemeInForce().values[entry] : 0;
}

}  // namespace platform
