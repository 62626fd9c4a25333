/*
 * Checks one JPEG file against its catalogue entry, first by its marker structure and then by a
 * real decoding. readJpegLayout walks the segments once, checkStructure turns its findings into
 * faults, and checkDecoding runs the viewer's picture class on the same bytes. A file without the
 * start marker is given up at once, and one with a broken structure is never decoded.
 */
#include "asset_check/asset_jpeg_check.h"

#include <string>

#include "asset_check/asset_jpeg_layout.h"
#include "pictures/jpeg_image.h"
#include "toolkit/canvas.h"
#include "toolkit/exceptions.h"

namespace asset_check {
namespace {

std::string markerName(int marker) {
  // The SOF number is the distance from 0xC0, so 0xC2 becomes SOF2.
  return "SOF" + std::to_string(marker - 0xC0);
}

void checkFrameType(const JpegLayout& layout, AssetFaults& faults) {
  if (layout.frameMarkers.empty()) {
    faults.add("it has no frame header");
    return;
  }
  for (int marker : layout.frameMarkers)
    if (marker != 0xC0)
      faults.add("frame type " + markerName(marker) + ", must be baseline SOF0" +
                 (marker == 0xC2 ? " (it is progressive)" : ""));
  if (layout.frameMarkers.size() > 1) faults.add("it has more than one frame header");
}

std::string samplingText(const JpegComponent& c) {
  return std::to_string(c.horizontalSampling) + " × " + std::to_string(c.verticalSampling);
}

void checkComponents(const JpegLayout& layout, AssetFaults& faults) {
  if (layout.precision != 8)
    faults.add("samples of " + std::to_string(layout.precision) + " bits, must be 8");
  // The loop below indexes three components, so any other number has to return here.
  if (layout.components.size() != 3) {
    faults.add(std::to_string(layout.components.size()) + " components, must be 3 (Y, Cb, Cr)");
    return;
  }
  const char* names[] = {"Y", "Cb", "Cr"};
  for (int i = 0; i < 3; ++i) {
    // Y has twice the sampling of Cb and Cr in both directions, so four Y samples share one of
    // each colour component.
    const int expected = i == 0 ? 2 : 1;
    const JpegComponent& c = layout.components[i];
    if (c.horizontalSampling != expected || c.verticalSampling != expected)
      faults.add(std::string(names[i]) + " sampled " + samplingText(c) + ", must be " +
                 sizeText(expected, expected));
  }
}

void checkStructure(const CatalogueEntry& entry, const JpegLayout& layout, AssetFaults& faults) {
  if (!layout.jfif) faults.add("not a JFIF file (no JFIF APP0 segment)");
  checkFrameType(layout, faults);
  // Without a frame header the size, precision and components are still at their zero defaults,
  // and checking them would only add misleading faults.
  if (layout.frameMarkers.empty()) return;
  checkComponents(layout, faults);
  if (layout.width != entry.width || layout.height != entry.height)
    faults.add(sizeText(layout.width, layout.height) + ", must be " +
               sizeText(entry.width, entry.height));
  if (layout.scans != 1) faults.add(std::to_string(layout.scans) + " scans, must be one");
  if (layout.restartInterval != 0)
    faults.add("restart interval of " + std::to_string(layout.restartInterval) +
               " MCUs, must be none");
}

// Loads and draws the picture as the viewer will, so a fatal libjpeg error shows here first.
void checkDecoding(std::span<const std::uint8_t> file, AssetFaults& faults) {
  try {
    pictures::TJPEGImage picture;
    picture.loadFromPayload(file);
    // One pixel is enough, because the drawn result is never looked at; only an exception counts.
    platform::PixelSurface surface(1, 1);
    toolkit::Canvas canvas(surface);
    picture.draw(canvas, 0, 0);
  } catch (const toolkit::Exception& e) {
    faults.add("the viewer cannot decode it: " + e.message());
  }
}

}  // namespace

void checkJpegAsset(const CatalogueEntry& entry, std::span<const std::uint8_t> file,
                    AssetFaults& faults) {
  const JpegLayout layout = readJpegLayout(file);
  if (!layout.startOfImage) {
    faults.add("not a JPEG file (no start-of-image marker)");
    return;
  }
  // Runs before the damage test, so the fields read ahead of the break are still checked and
  // reported.
  checkStructure(entry, layout, faults);
  if (!layout.damage.empty()) {
    faults.add("broken JPEG structure: " + layout.damage);
    return;
  }
  checkDecoding(file, faults);
}

}  // namespace asset_check
