/*
 * Finds pictures and the main icon among the blobs embedded in the executable and hands them to
 * the code that decodes them. Lookups go by name, and a name without a blob gives an empty result
 * rather than an error. Images made by addImage() may keep reading from the embedded bytes, so
 * dropping the pages after loading loses no picture.
 */
#include "pictures/embedded_pictures.h"

#include <algorithm>
#include <string>

#include "pictures/icon_reader.h"
#include "platform/os/embedded_blob.h"
#include "platform/os/page_advice.h"

std::span<const platform::EmbeddedBlob> corvulineEmbeddedPictures();
std::span<const platform::EmbeddedBlob> corvulineEmbeddedIcon();

namespace pictures {

std::span<const std::uint8_t> pictureBlock(std::string_view window, std::string_view control) {
  const std::string key = std::string(window) + "/" + std::string(control);
  const platform::EmbeddedBlob* blob = platform::findBlob(corvulineEmbeddedPictures(), key);
  return blob != nullptr ? blob->bytes() : std::span<const std::uint8_t>{};
}

pictures::TImage& addImage(toolkit::TWinControl& parent, std::string_view window,
                           std::string_view name, const platform::Rect& bounds, bool transparent) {
  auto& image = parent.add<pictures::TImage>(std::string(name));
  image.setBounds(bounds.left, bounds.top, bounds.width, bounds.height);
  // The blocks are part of the executable, so a JPEG picture can refer to its bytes in place.
  if (auto block = pictureBlock(window, name); !block.empty())
    image.loadPictureData(block, pictures::PayloadStorage::Static);
  // Applied even when no block was found; a picture loaded into the control later follows it too.
  image.setTransparent(transparent);
  return image;
}

void releaseLoadedPicturePages() {
  const auto blobs = corvulineEmbeddedPictures();
  if (blobs.empty()) return;
  const unsigned char* begin = blobs.front().begin;
  const unsigned char* end = blobs.front().end;
  // The blobs need not be in address order, so the lowest start and the highest end are searched
  // for; bytes lying between blobs fall in the range as well.
  for (const platform::EmbeddedBlob& blob : blobs) {
    begin = std::min(begin, blob.begin);
    end = std::max(end, blob.end);
  }
  platform::releaseMappedPages(begin, static_cast<std::size_t>(end - begin));
}

platform::IconImage mainIcon() {
  const platform::EmbeddedBlob* blob = platform::findBlob(corvulineEmbeddedIcon(), "MAINICON");
  return blob != nullptr ? readIcon(blob->bytes()) : platform::IconImage{};
}

}  // namespace pictures
