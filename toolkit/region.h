#pragma once

#include <vector>

#include "platform/geometry.h"
#include "toolkit/contract_names.h"

namespace toolkit {

// The part of a window still to be painted: a few rectangles. A rectangle added is merged with
// every rectangle it touches (corners included); others stay apart, so that a click on the left
// and a raise on the right do not repaint the middle.
class InvalidRegion {
 public:
  void add(const Rect& r);
  bool empty() const { return rects_.empty(); }
  const std::vector<Rect>& rects() const { return rects_; }
  // Returns the rectangles and leaves the region empty.
  std::vector<Rect> take();

 private:
  std::vector<Rect> rects_;
};

}  // namespace toolkit
