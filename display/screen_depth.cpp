/*
 * Holds one process-wide screen depth, 32 bits per pixel until set.
 */
#include "display/screen_depth.h"

namespace display {
namespace {

int bitsOfScreen = 32;

}  // namespace

void setScreenBitsPerPixel(int bits) {
  bitsOfScreen = bits;
}
int screenBitsPerPixel() {
  return bitsOfScreen;
}

}  // namespace display
