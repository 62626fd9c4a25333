#pragma once

#include <cstdint>
#include <span>

#include "asset_check/asset_faults.h"

namespace asset_check {

// Checks a bitmap asset: type "BM", the 40-byte information header, one colour plane, the
// catalogue's depth and size, no compression, rows bottom-up and complete, a 256-entry colour
// table at 8 bits; then its pixels as the viewer reads them: a transparent one holds exactly
// white and its ink with a white bottom-left pixel (colour table entry 255 at 8 bits), and an
// arrow matches its picture pixel for pixel.
void checkBmpAsset(const CatalogueEntry& entry, std::span<const std::uint8_t> file,
                   AssetFaults& faults);

}  // namespace asset_check
