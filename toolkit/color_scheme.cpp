/*
 * Keeps the one scheme in force, shared by all callers, and looks scheme colours up in it at each
 * call.
 */
#include "toolkit/color_scheme.h"

namespace toolkit {

namespace {
ColorScheme& schemeInForce() {
  static ColorScheme scheme = ColorScheme::classicLight();
  return scheme;
}
}  // namespace

const ColorScheme& colorScheme() {
  return schemeInForce();
}

void setColorScheme(const ColorScheme& scheme) {
  schemeInForce() = scheme;
}

Color colorToRGB(Color c) {
  if (!isSchemeColor(c)) return c;
  const std::size_t entry = c & 0xFFu;
  // An index past the table gives 0.
  return entry < schemeColorCount ? schemeInForce().values[entry] : 0;
}

}  // namespace toolkit
