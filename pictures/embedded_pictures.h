#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "pictures/image.h"
#include "platform/display.h"
#include "platform/geometry.h"
#include "toolkit/windowed_control.h"

namespace pictures {

// The stored picture block of `control` in `window` ("Form1", "Image18"); empty when the
// executable carries none.
std::span<const std::uint8_t> pictureBlock(std::string_view window, std::string_view control);

// Creates an image control on `parent` and hands it its stored picture, as a window's build
// does: bounds, then the picture, then the transparency setting.
pictures::TImage& addImage(toolkit::TWinControl& parent, std::string_view window,
                           std::string_view name, const platform::Rect& bounds,
                           bool transparent = false);

// Lets go of the pages of the stored pictures that loading them mapped in: reading each
// picture's header maps in its neighbours' pages too, most of which are never drawn. Their
// bytes stay where they are and are mapped in again as they are drawn.
void releaseLoadedPicturePages();

// The "MAINICON" icon of the windows.
platform::IconImage mainIcon();

}  // namespace pictures
