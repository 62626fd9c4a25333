#pragma once

#include <cstdint>
#include <span>

#include "asset_check/asset_faults.h"

namespace asset_check {

// Checks a JPEG asset: a JFIF file, baseline (SOF0), 8-bit samples, Y sampled 2 × 2 and Cb and
// Cr 1 × 1, one scan, no restart interval, the catalogue's size, and a decoding by the viewer's
// own JPEG picture without a fatal error.
void checkJpegAsset(const CatalogueEntry& entry, std::span<const std::uint8_t> file,
                    AssetFaults& faults);

}  // namespace asset_check
