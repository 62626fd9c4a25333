/*
 * Supplies the fixed RGB values of a light colour scheme, one for each scheme entry.
 */
#include "platform/color.h"

namespace platform {

ColorScheme ColorScheme::classicLight() {
  // Starts zeroed, so an entry without a line below would be black.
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

}  // namespace platform
