/*
 * Checks one bitmap file in stages and adds each departure from its catalogue entry to the faults.
 * The raw headers come first: checkFormat decides whether the rest can be read at all, and
 * checkGeometry compares sizes using the header facts alone. checkPixels then loads the file with
 * the viewer's bitmap class and looks at its colours. Faults add up instead of ending the check,
 * except where a later stage would have nothing sensible to read.
 */
#include "asset_check/asset_bmp_check.h"

#include <set>
#include <string>

#include "asset_check/asset_arrow.h"
#include "asset_check/asset_bmp_layout.h"
#include "pictures/bitmap.h"
#include "toolkit/exceptions.h"

namespace asset_check {
namespace {

using platform::Color;

// Header faults after which the pixels cannot be read the expected way.
bool checkFormat(const CatalogueEntry& entry, const BmpLayout& bmp, AssetFaults& faults) {
  // Only these three conditions end the check; a wrong header size or depth is reported, but the
  // later stages still run.
  const bool readable = bmp.type == "BM" && bmp.planes == 1 && bmp.compression == 0;
  if (bmp.type != "BM") faults.add("not a BMP file (type \"" + bmp.type + "\", must be \"BM\")");
  if (bmp.infoHeaderSize != 40)
    faults.add("information header of " + std::to_string(bmp.infoHeaderSize) +
               " bytes, must be 40");
  if (bmp.planes != 1) faults.add(std::to_string(bmp.planes) + " colour planes, must be 1");
  if (bmp.bitsPerPixel != entry.depth)
    faults.add("depth " + std::to_string(bmp.bitsPerPixel) + " bits, must be " +
               std::to_string(entry.depth));
  if (bmp.compression != 0)
    faults.add("compressed (method " + std::to_string(bmp.compression) + "), must be uncompressed");
  return readable;
}

void checkGeometry(const CatalogueEntry& entry, const BmpLayout& bmp, AssetFaults& faults) {
  if (bmp.height < 0) faults.add("rows stored top-down, must be bottom-up");
  // The magnitude is compared, so a top-down file of the right size gets the row order fault
  // without a size fault as well.
  const long height = bmp.height < 0 ? -static_cast<long>(bmp.height) : bmp.height;
  if (bmp.width != entry.width || height != entry.height)
    faults.add(sizeText(bmp.width, height) + ", must be " + sizeText(entry.width, entry.height));
  // Goes by the catalogue's depth, not the file's: a 24-bit file without a table, standing in for
  // an 8-bit one, gets this fault besides the depth fault.
  if (entry.depth == 8 && bmp.tableEntries != 256)
    faults.add("colour table of " + std::to_string(bmp.tableEntries) + " entries, must be 256");
  // Only a shortage is a fault; extra bytes after the rows pass.
  if (bmp.rowBytesPresent < bmp.rowBytesNeeded)
    faults.add("pixel rows end early: " + std::to_string(bmp.rowBytesPresent) + " of " +
               std::to_string(bmp.rowBytesNeeded) + " bytes");
}

std::set<Color> coloursOf(const pictures::TBitmap& bitmap) {
  std::set<Color> colours;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) colours.insert(bitmap.pixel(x, y));
  return colours;
}

void checkTransparentColours(const CatalogueEntry& entry, const pictures::TBitmap& bitmap,
                             const BmpLayout& bmp, AssetFaults& faults) {
  // y counts down from the top, so the bottom row is height() - 1. The caller has already ruled
  // out an empty bitmap.
  const Color bottomLeft = bitmap.pixel(0, bitmap.height() - 1);
  if (bottomLeft != platform::clWhite)
    faults.add("bottom-left pixel " + colourText(bottomLeft) + ", must be white");
  // Tested apart from the colour, because another table entry could hold white too and the pixel
  // would look right.
  if (entry.depth == 8 && bmp.firstPixelIndex && *bmp.firstPixelIndex != 255)
    faults.add("bottom-left pixel uses colour table entry " + std::to_string(*bmp.firstPixelIndex) +
               ", must use entry 255");
  if (entry.depth == 8 && bmp.tableEntry255 && *bmp.tableEntry255 != platform::clWhite)
    faults.add("colour table entry 255 is " + colourText(*bmp.tableEntry255) + ", must be white");
  std::set<Color> expected = {platform::clWhite};
  if (entry.ink) expected.insert(*entry.ink);
  const std::set<Color> colours = coloursOf(bitmap);
  // The sets must be equal, so an ink that never appears is as much a fault as a stray colour.
  if (colours == expected) return;
  std::string found;
  for (Color c : colours) {
    if (!found.empty()) found += ' ';
    found += colourText(c);
  }
  // From seven colours on, the count replaces the list, which keeps the fault line short.
  if (colours.size() > 6) found = std::to_string(colours.size()) + " colours";
  faults.add("holds " + found + "; must hold exactly white and " +
             (entry.ink ? colourText(*entry.ink) : "one ink colour"));
}

void checkArrow(const CatalogueEntry& entry, const pictures::TBitmap& bitmap, AssetFaults& faults) {
  // checkGeometry has already reported a wrong size, and comparing would ask for pixels outside a
  // smaller bitmap.
  if (bitmap.width() != kArrowWidth || bitmap.height() != kArrowHeight) return;
  int wrong = 0;
  std::string first;
  for (int y = 0; y < kArrowHeight; ++y)
    for (int x = 0; x < kArrowWidth; ++x) {
      const Color expected =
          arrowPixelIsBlack(entry.drawing, x, y) ? platform::clBlack : platform::clWhite;
      if (bitmap.pixel(x, y) == expected) continue;
      // wrong is 0 only at the first mismatch, so first keeps that position while the count goes
      // on. Rows are scanned from the top, each from the left.
      if (wrong++ == 0) first = "column " + std::to_string(x) + ", row " + std::to_string(y);
    }
  if (wrong > 0)
    faults.add(std::to_string(wrong) + " pixels differ from the " +
               (entry.drawing == FixedDrawing::ForwardArrow ? "forward" : "back") +
               " arrow, the first at " + first);
}

void checkPixels(const CatalogueEntry& entry, std::span<const std::uint8_t> file,
                 const BmpLayout& bmp, AssetFaults& faults) {
  pictures::TBitmap bitmap;
  // A file can pass the header checks and still be refused by the loader; its message becomes a
  // fault, and no pixel is looked at.
  try {
    bitmap.loadFromPayload(file);
  } catch (const toolkit::Exception& e) {
    faults.add("the viewer cannot read it: " + e.message());
    return;
  }
  if (bitmap.empty()) return;
  if (entry.transparent) checkTransparentColours(entry, bitmap, bmp, faults);
  if (entry.drawing != FixedDrawing::None) checkArrow(entry, bitmap, faults);
}

}  // namespace

void checkBmpAsset(const CatalogueEntry& entry, std::span<const std::uint8_t> file,
                   AssetFaults& faults) {
  const std::optional<BmpLayout> bmp = readBmpLayout(file);
  if (!bmp) {
    faults.add("only " + std::to_string(file.size()) + " bytes, shorter than the BMP headers");
    return;
  }
  if (!checkFormat(entry, *bmp, faults)) return;
  checkGeometry(entry, *bmp, faults);
  checkPixels(entry, file, *bmp, faults);
}

}  // namespace asset_check
