#include "asset_check/asset_catalogue.h"

namespace asset_check {
namespace {

constexpr FixedDrawing kFree = FixedDrawing::None;
constexpr FixedDrawing kForwardArrow = FixedDrawing::ForwardArrow;
constexpr FixedDrawing kBackArrow = FixedDrawing::BackArrow;
constexpr platform::Color kBlue = platform::rgb(0, 0, 255);
constexpr platform::Color kLightBlue = platform::rgb(0, 128, 255);
constexpr platform::Color kBlack = platform::clBlack;

// clang-format off
constexpr CatalogueEntry kCatalogue[] = {
    {"Form1", "Image1", "Form1/Image1.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image2", "Form1/Image2.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image3", "Form1/Image3.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image4", "Form1/Image4.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image5", "Form1/Image5.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image6", "Form1/Image6.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image7", "Form1/Image7.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image8", "Form1/Image8.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image9", "Form1/Image9.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image10", "Form1/Image10.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image11", "Form1/Image11.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image12", "Form1/Image12.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image13", "Form1/Image13.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image14", "Form1/Image14.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image15", "Form1/Image15.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image16", "Form1/Image16.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image17", "Form1/Image17.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image18", "Form1/Image18.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image19", "Form1/Image19.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image20", "Form1/Image20.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image21", "Form1/Image21.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image22", "Form1/Image22.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image23", "Form1/Image23.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image24", "Form1/Image24.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image25", "Form1/Image25.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image26", "Form1/Image26.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image27", "Form1/Image27.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image28", "Form1/Image28.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image29", "Form1/Image29.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image30", "Form1/Image30.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image31", "Form1/Image31.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image32", "Form1/Image32.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image33", "Form1/Image33.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image34", "Form1/Image34.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image35", "Form1/Image35.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image36", "Form1/Image36.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image37", "Form1/Image37.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image38", "Form1/Image38.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image39", "Form1/Image39.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image40", "Form1/Image40.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image41", "Form1/Image41.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image42", "Form1/Image42.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image43", "Form1/Image43.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image44", "Form1/Image44.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image45", "Form1/Image45.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image46", "Form1/Image46.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image47", "Form1/Image47.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image48", "Form1/Image48.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image49", "Form1/Image49.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image50", "Form1/Image50.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image51", "Form1/Image51.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image52", "Form1/Image52.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image53", "Form1/Image53.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image54", "Form1/Image54.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image55", "Form1/Image55.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image56", "Form1/Image56.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image57", "Form1/Image57.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image58", "Form1/Image58.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image59", "Form1/Image59.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image60", "Form1/Image60.jpg", "TJPEGImage", 453, 453, 0, false, kFree, {}, {}},
    {"Form1", "Image62", "Form1/Image62.bmp", "TBitmap", 909, 617, 24, false, kFree, {}, {}},
    {"Form1", "Image63", "Form1/Image63.bmp", "TBitmap", 235, 56, 8, true, kFree, kBlue, {}},
    {"Form1", "Image64", "Form1/Image64.bmp", "TBitmap", 297, 48, 24, true, kFree, kBlue, {}},
    {"Form1", "Image65", "Form1/Image65.bmp", "TBitmap", 282, 48, 24, true, kFree, kLightBlue, {}},
    {"Form1", "Panah1", "Form1/Panah1.bmp", "TBitmap", 17, 15, 24, true, kForwardArrow, kBlack, {}},
    {"Form1", "Panah2", "Form1/Panah2.bmp", "TBitmap", 17, 15, 24, true, kForwardArrow, kBlack, "Panah1"},
    {"Form1", "Panah3", "Form1/Panah3.bmp", "TBitmap", 17, 15, 24, true, kBackArrow, kBlack, {}},
    {"Form1", "Image61", "Form1/Image61.bmp", "TBitmap", 17, 15, 24, true, kBackArrow, kBlack, "Panah3"},
    {"Form2", "Image1", "Form2/Image1.jpg", "TJPEGImage", 909, 617, 0, false, kFree, {}, {}},
    {"Form2", "Image2", "Form2/Image2.bmp", "TBitmap", 176, 208, 24, false, kFree, {}, {}},
    {"Form3", "Image1", "Form3/Image1.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
    {"Form3", "Image2", "Form3/Image2.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
    {"Form3", "Image3", "Form3/Image3.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
    {"Form3", "Image4", "Form3/Image4.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
    {"Form3", "Image5", "Form3/Image5.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
    {"Form3", "Image6", "Form3/Image6.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
    {"Form3", "Image7", "Form3/Image7.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
    {"Form3", "Image8", "Form3/Image8.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
    {"Form3", "Image9", "Form3/Image9.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
    {"Form3", "Image10", "Form3/Image10.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
    {"Form3", "Image11", "Form3/Image11.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
    {"Form3", "Image12", "Form3/Image12.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
    {"Form3", "Image13", "Form3/Image13.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
    {"Form3", "Image14", "Form3/Image14.jpg", "TJPEGImage", 470, 637, 0, false, kFree, {}, {}},
};
// clang-format on

}  // namespace

std::span<const CatalogueEntry> catalogue() {
  return kCatalogue;
}

const CatalogueEntry* findCatalogueEntry(std::string_view window, std::string_view control) {
  for (const CatalogueEntry& entry : kCatalogue)
    if (entry.window == window && entry.control == control) return &entry;
  return nullptr;
}

}  // namespace asset_check
