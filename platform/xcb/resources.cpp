/*
 * Works out pixels per inch either from the resource text, read line by line, or from the screen's
 * physical size. Lines without a usable value are skipped.
 */
#include "platform/xcb/resources.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace platform::xcb {

namespace {

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // For a lone carriage return last is npos, and the length wraps to zero: an empty result.
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::optional<int> roundedPositive(std::string_view text) {
  // strtod needs a terminating null, which a view does not promise.
  const std::string value(text);
  char* end = nullptr;
  const double d = std::strtod(value.c_str(), &end);
  // Trailing text is refused, and !(d > 0) also catches NaN.
  if (end == value.c_str() || trimmed(end).size() != 0 || !(d > 0) || d > 10000)
    return std::nullopt;
  return static_cast<int>(std::lround(d));
}

}  // namespace

std::optional<int> dpiFromResources(std::string_view resources) {
  std::optional<int> dpi;
  while (!resources.empty()) {
    const auto end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    // npos + 1 would be 0 and repeat the last line for ever.
    resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = trimmed(line.substr(0, colon));
    // "Xft.dpi" and "Xft*dpi" name the same resource for a program without a deeper path.
    if (name != "Xft.dpi" && name != "Xft*dpi") continue;
    // The last valid line wins; an invalid one leaves the earlier value.
    if (const auto value = roundedPositive(trimmed(line.substr(colon + 1)))) dpi = value;
  }
  return dpi;
}

int dpiFromScreenSize(int pixels, int millimetres) {
  if (pixels <= 0 || millimetres <= 0) return 96;
  // 1920 pixels over 508 mm (20 inches) give 96.
  return static_cast<int>(std::lround(pixels * 25.4 / millimetres));
}

}  // namespace platform::xcb
