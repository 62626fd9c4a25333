#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/geometry.h"

namespace toolkit {

// The order a sighted reader takes in the rectangles `places`, as indices into it: top to bottom
// and left to right, column by column where the rectangles stand in columns side by side (a
// list beside a picture is read whole, not line by line across both), row by row where each row
// holds cells of its own (a label beside its field).
std::vector<std::size_t> readingOrder(std::span<const platform::Rect> places);

}  // namespace toolkit
