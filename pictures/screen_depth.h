#pragma once

namespace pictures {

// Bits per pixel of the screen (bits per pixel times colour planes), 32 unless set. A JPEG
// picture reads it when it is created: at 8 or fewer it decodes to 8 bits per pixel.
void setScreenBitsPerPixel(int bits);
int screenBitsPerPixel();

}  // namespace pictures
