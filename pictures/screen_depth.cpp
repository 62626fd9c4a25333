/*
 * Holds the screen depth in one process-wide variable, stored as given.
 */
#include "pictures/screen_depth.h"

namespace pictures {
namespace {

int bitsOfScreen = 32;

}  // namespace

void setScreenBitsPerPixel(int bits) {
  bitsOfScreen = bits;
}
int screenBitsPerPixel() {
  return bitsOfScreen;
}

}  // namespace pictures
