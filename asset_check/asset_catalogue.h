#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/color.h"

namespace asset_check {

// A picture whose every pixel is fixed in advance.
enum class FixedDrawing { None, ForwardArrow, BackArrow };

// One picture asset: where it is shown, its file, and what the file must be.
struct CatalogueEntry {
  std::string_view window;    // "Form1", "Form2" or "Form3"
  std::string_view control;   // the image control, such as "Image18" or "Panah1"
  std::string_view file;      // relative to the assets folder, such as "Form1/Image18.jpg"
  std::string_view classTag;  // "TJPEGImage" or "TBitmap"
  int width;
  int height;
  int depth;         // bits per pixel; 0 for a JPEG picture (three 8-bit components)
  bool transparent;  // drawn with white as the see-through colour
  FixedDrawing drawing;
  std::optional<platform::Color> ink;  // the one colour beside white of a transparent bitmap
  std::string_view sameBytesAs;        // a control of the same window whose file is identical
};

// The 84 picture assets: 75 JPEG pictures and 9 bitmaps.
std::span<const CatalogueEntry> catalogue();

// The entry of `control` in `window`, or null.
const CatalogueEntry* findCatalogueEntry(std::string_view window, std::string_view control);

}  // namespace asset_check
