#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "asset_check/asset_catalogue.h"

namespace asset_check {

// Checks one picture file against its catalogue entry. Returns one line in plain words per
// fault, such as "Form1 Image18: 450 × 453, must be 453 × 453"; none when the file is sound.
std::vector<std::string> checkAsset(const CatalogueEntry& entry,
                                    std::span<const std::uint8_t> fileBytes);

// A picture file as read from disk, beside its entry.
struct AssetFile {
  const CatalogueEntry* entry;
  std::vector<std::uint8_t> bytes;
};

// Checks the files against each other: the pairs the catalogue names (Panah1 and Panah2,
// Panah3 and Image61) carry the same bytes, and every other two files differ.
std::vector<std::string> checkSharedPayloads(std::span<const AssetFile> files);

}  // namespace asset_check
