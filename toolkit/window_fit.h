#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/geometry.h"
#include "platform/screen_geometry.h"
#include "toolkit/contract_names.h"

namespace toolkit {

// The outer corner at which a window whose frame is `outer` lies inside `workArea`, moved as
// little as needed: up and left when it reaches past the bottom or right edge, down and right
// when past the top or left edge. A window larger than the work area keeps its top-left corner,
// and with it the caption, inside. An empty work area (the system cannot tell) moves nothing.
Point cornerInside(const Rect& outer, const Rect& workArea);

// One window of the set that the scale at load must keep on its monitor: its designed client
// size, and the room its client area has there (the work area less the frame).
struct WindowRoom {
  Size client;
  Size room;
};

// The density the windows are laid out for: the screen's, unless windows scaled by the rule at
// load for it would not fit their room; then the largest density below it at which every one
// fits, and never below the designed `designedPixelsPerInch` (the rule does not shrink windows to
// fit). `textHeightAt(ppi)` is the height of "0" in the window font enlarged for `ppi`, which
// scales the layout by textHeightAt(ppi) / `designedTextHeight`.
int densityThatFits(int screenPixelsPerInch, std::span<const WindowRoom> windows,
                    int designedPixelsPerInch, int designedTextHeight,
                    const std::function<int(int ppi)>& textHeightAt);

}  // namespace toolkit
