/*
 * Offers the two checks on picture files already in memory. checkAsset passes one file to the JPEG
 * or the bitmap check by its class tag and returns the fault lines gathered there.
 * checkSharedPayloads compares loaded files pair by pair, since equal bytes are required for some
 * pairs and forbidden for the rest.
 */
#include "asset_check/asset_check.h"

#include "asset_check/asset_bmp_check.h"
#include "asset_check/asset_faults.h"
#include "asset_check/asset_jpeg_check.h"

namespace asset_check {

std::vector<std::string> checkAsset(const CatalogueEntry& entry,
                                    std::span<const std::uint8_t> fileBytes) {
  AssetFaults faults(entry);
  if (entry.classTag == "TJPEGImage")
    checkJpegAsset(entry, fileBytes, faults);
  else
    checkBmpAsset(entry, fileBytes, faults);
  return faults.take();
}

namespace {

std::string nameOf(const CatalogueEntry& entry) {
  return std::string(entry.window) + " " + std::string(entry.control);
}

// Either entry may name the other, so both directions are tried. The windows must match because
// sameBytesAs holds a control name alone.
bool sharePayload(const CatalogueEntry& a, const CatalogueEntry& b) {
  return a.window == b.window && (a.sameBytesAs == b.control || b.sameBytesAs == a.control);
}

}  // namespace

std::vector<std::string> checkSharedPayloads(std::span<const AssetFile> files) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < files.size(); ++i)
    for (std::size_t j = i + 1; j < files.size(); ++j) {
      const CatalogueEntry& a = *files[i].entry;
      const CatalogueEntry& b = *files[j].entry;
      const bool same = files[i].bytes == files[j].bytes;
      if (sharePayload(a, b) && !same)
        faults.push_back(nameOf(a) + " and " + nameOf(b) + " must carry the same bytes");
      else if (!sharePayload(a, b) && same)
        faults.push_back(nameOf(a) + " and " + nameOf(b) +
                         " carry the same bytes; only the arrow pairs may");
    }
  return faults;
}

}  // namespace asset_check
