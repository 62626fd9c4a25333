// libFuzzer target: a stored picture block as an image control hands it over while its window
// is built (class tag, payload length, BMP file or JPEG header). A bitmap that loads is then
// drawn opaque and transparent, partly outside a small canvas.

#include <cstddef>
#include <cstdint>
#include <span>

#include "pictures/bitmap.h"
#include "pictures/picture.h"
#include "toolkit/canvas.h"
#include "toolkit/exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pictures::TPicture picture;
  try {
    picture.loadFromStoredForm(std::span<const std::uint8_t>(data, size));
  } catch (const toolkit::Exception&) {
    return 0;
  }
  auto* bitmap = dynamic_cast<pictures::TBitmap*>(picture.graphic());
  if (!bitmap) return 0;
  platform::PixelSurface surface(40, 30);
  toolkit::Canvas control = toolkit::Canvas(surface).child({5, 3, 30, 20});
  bitmap->draw(control, -2, -1);
  bitmap->setTransparent(true);
  bitmap->draw(control, -2, -1);
  bitmap->draw(control, 7, 4);
  return 0;
}
