#pragma once

#include <optional>
#include <string_view>

namespace platform::xcb {

// The pixels per inch a desktop gives in its resource database (the RESOURCE_MANAGER text, one
// "name: value" a line): Xft.dpi rounded to a whole number, if set and positive.
std::optional<int> dpiFromResources(std::string_view resources);

// Pixels per inch from the screen's size in pixels and millimetres, rounded; 96 when unknown.
int dpiFromScreenSize(int pixels, int millimetres);

}  // namespace platform::xcb
