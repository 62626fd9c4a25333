/*
 * Turns a stored block into a picture object: the tag is looked up in a table of loaders, and the
 * loader found gets the payload. The block is read strictly in order, each read moving the reader
 * on to the next field.
 */
#include "pictures/picture.h"

#include <string_view>
#include <type_traits>

#include "pictures/bitmap.h"
#include "pictures/byte_reader.h"
#include "pictures/jpeg_image.h"
#include "pictures/placeholder_graphic.h"

namespace pictures {
namespace {

using Payload = std::span<const std::uint8_t>;

template <typename Kind>
std::unique_ptr<TGraphic> loadKind(Payload payload, PayloadStorage storage) {
  auto picture = std::make_unique<Kind>();
  // The placeholder's loader takes no storage argument, so the choice is made at compile time; the
  // other call would not compile for it.
  if constexpr (std::is_same_v<Kind, TPlaceholderGraphic>)
    picture->loadFromPayload(payload);  // nothing is kept
  else
    picture->loadFromPayload(payload, storage);
  return picture;
}

struct PictureKind {
  std::string_view tag;
  std::unique_ptr<TGraphic> (*load)(Payload payload, PayloadStorage storage);
};

constexpr PictureKind kKnownKinds[] = {
    {"TBitmap", &loadKind<TBitmap>},
    {"TJPEGImage", &loadKind<TJPEGImage>},
    {"TIcon", &loadKind<TPlaceholderGraphic>},
    {"TMetafile", &loadKind<TPlaceholderGraphic>},
};

const PictureKind* findKind(std::string_view tag) {
  for (const PictureKind& kind : kKnownKinds)
    if (kind.tag == tag) return &kind;
  return nullptr;
}

std::string_view asText(Payload bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

void TPicture::loadFromStoredForm(std::span<const std::uint8_t> block, PayloadStorage storage) {
  ByteReader reader(block);
  const std::uint8_t tagLength = reader.u8();
  // For "TBitmap" the length byte is 7, the tag fills offsets 1 to 7, the payload length 8 to 11,
  // and the payload starts at 12.
  const PictureKind* kind = findKind(asText(reader.take(tagLength)));
  if (!kind) {
    // Returns before the payload length is read, so a block that ends right after an unknown tag
    // raises nothing.
    graphic_.reset();
    return;
  }
  const std::uint32_t payloadLength = reader.u32();
  // Assigned only once the loader has returned, so an exception leaves the old picture in place.
  graphic_ = kind->load(reader.take(payloadLength), storage);
}

void TPicture::setTransparent(bool transparent) {
  if (graphic_) graphic_->setTransparent(transparent);
}

}  // namespace pictures
