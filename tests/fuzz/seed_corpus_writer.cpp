// Writes the fixture-made part of the fuzzers' seed corpus: small BMP files of every depth and
// header kind the reader takes, and JPEG files of the encodings the decoder meets (baseline,
// progressive, grey, each chroma sampling, restart markers), as stored picture blocks for the
// picture loader and as bare JPEG payloads for the JPEG decoder.
//
// Usage: seed_corpus_writer CORPUS_FOLDER   (writes CORPUS_FOLDER/picture_load/fixture-*,
//                                            CORPUS_FOLDER/jpeg_decode/fixture-*)
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "tests/pictures/fixtures/bmp_fixture.h"
#include "tests/pictures/fixtures/jpeg_fixture.h"
#include "tests/pictures/fixtures/stored_form.h"

namespace {

// An existing file of the same name is replaced, so a second run renews the fixtures instead of
// adding to them. Binary mode keeps 0x0A bytes from being expanded on Windows.
void write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

fixtures::BmpRecipe sized(int bits, int width, int height) {
  fixtures::BmpRecipe recipe;
  recipe.width = width;
  recipe.height = height;
  recipe.bitsPerPixel = bits;
  return recipe;
}

// The palette gets all 2^bits entries, and the remainder keeps each index inside it. Adding the
// row number shifts the pattern from row to row: in the 4-bit 7x6 picture, pixel 8 lies in row 1
// and gets (40 + 1) % 16 = 9.
fixtures::BmpRecipe indexed(int bits, int width, int height) {
  fixtures::BmpRecipe recipe = sized(bits, width, height);
  const int colours = 1 << bits;
  for (int i = 0; i < colours; ++i) recipe.palette.push_back(fixtures::patternColour(i * 7, i * 3));
  for (int i = 0; i < width * height; ++i)
    recipe.indices.push_back(static_cast<std::uint8_t>((i * 5 + i / width) % colours));
  return recipe;
}

// Colours are pushed row by row, so pixel (x, y) ends up at index y * width + x.
fixtures::BmpRecipe direct(int bits, int width, int height) {
  fixtures::BmpRecipe recipe = sized(bits, width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) recipe.colours.push_back(fixtures::patternColour(x, y));
  return recipe;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: seed_corpus_writer CORPUS_FOLDER\n";
    return 2;
  }
  const std::filesystem::path blocks = std::filesystem::path(argv[1]) / "picture_load";
  const std::filesystem::path payloads = std::filesystem::path(argv[1]) / "jpeg_decode";
  // Must come before the first write: an ofstream creates a file but not the folders above it.
  // Folders that already exist are accepted.
  std::filesystem::create_directories(blocks);
  std::filesystem::create_directories(payloads);

  std::vector<std::pair<std::string, fixtures::BmpRecipe>> bitmaps = {
      {"1bit", indexed(1, 13, 5)}, {"4bit", indexed(4, 7, 6)},  {"8bit", indexed(8, 9, 4)},
      {"24bit", direct(24, 5, 3)}, {"32bit", direct(32, 4, 4)}, {"16bit", direct(16, 6, 2)},
  };
  auto topDown = indexed(8, 6, 3);
  topDown.topDown = true;
  bitmaps.emplace_back("8bit-top-down", topDown);
  auto core = indexed(4, 5, 5);
  core.coreHeader = true;
  bitmaps.emplace_back("4bit-core-header", core);
  // Only the declared count changes: the recipe still holds 256 palette entries, and its indices
  // reach 78 (pixel 15: 75 + 3), well past the 16 declared.
  auto fewColours = indexed(8, 4, 4);
  fewColours.colorsUsed = 16;
  bitmaps.emplace_back("8bit-16-colours-used", fewColours);
  auto v5 = direct(24, 3, 3);
  v5.infoHeaderSize = 124;
  bitmaps.emplace_back("24bit-v5-header", v5);
  for (const auto& [name, recipe] : bitmaps) {
    const std::vector<std::uint8_t> bmp = fixtures::encodeBmp(recipe);
    write(blocks / ("fixture-bitmap-" + name), fixtures::storedForm("TBitmap", bmp));
  }

  // Fields left out keep the recipe's defaults. 13x7 is no multiple of 8 either way, so its edge
  // blocks are only partly covered by the picture.
  const std::vector<std::pair<std::string, fixtures::JpegRecipe>> jpegs = {
      {"baseline-420", {.width = 16, .height = 16}},
      {"baseline-444-odd-size", {.width = 13, .height = 7, .lumaSampling = 1}},
      {"progressive", {.width = 24, .height = 16, .progressive = true}},
      {"grey", {.width = 16, .height = 9, .grayscale = true}},
      {"restart-markers", {.width = 32, .height = 16, .restartInterval = 1}},
      {"low-quality", {.width = 16, .height = 16, .quality = 10}},
  };
  // The same encoded bytes are written twice, bare for the decoder and wrapped for the loader, so
  // both fuzzers start from the same pictures.
  for (const auto& [name, recipe] : jpegs) {
    const std::vector<std::uint8_t> jpeg = fixtures::encodeJpeg(recipe);
    write(payloads / ("fixture-" + name + ".jpg"), jpeg);
    write(blocks / ("fixture-jpeg-" + name), fixtures::storedForm("TJPEGImage", jpeg));
  }
  // A stored block whose payload has no bytes; it has no bare counterpart among the decoder's
  // inputs.
  write(blocks / "fixture-empty-jpeg", fixtures::storedForm("TJPEGImage", {}));
  return 0;
}
