#pragma once

#include "toolkit/canvas.h"

namespace pictures {

// A picture of any kind: it knows its pixel size and draws itself at natural size.
class TGraphic {
 public:
  virtual ~TGraphic() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;
  // True when the picture has nothing to show.
  virtual bool empty() const = 0;

  // Draws the picture at natural size with its top-left corner at x, y of the canvas.
  // Clipping is the canvas's job.
  virtual void draw(toolkit::Canvas& canvas, int x, int y) = 0;

  // True when the next drawing fills the picture's whole width × height with opaque pixels.
  virtual bool coversItsSize() const { return false; }

  // Lets go of pixels that the picture can make again from what it keeps (a JPEG picture's
  // decoded bitmap), for a caller that keeps what it made of them; the next drawing makes them
  // again. Other pictures keep theirs.
  virtual void releaseDecodedPixels() {}

  virtual void setTransparent(bool transparent) { transparent_ = transparent; }
  bool transparent() const { return transparent_; }

 private:
  bool transparent_ = false;
};

}  // namespace pictures
