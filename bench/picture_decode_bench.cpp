// JPEG decoding through the viewer's picture (its first drawing) against bare libjpeg decoding
// the same bytes with the same settings (floating-point DCT, block smoothing, RGB output), on a
// diagram-sized 453 × 453 and a background-sized 909 × 617 picture made with libjpeg.

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "bench/bare_jpeg_decode.h"
#include "pictures/jpeg_image.h"
#include "platform/canvas.h"
#include "tests/pictures/fixtures/jpeg_fixture.h"

namespace {

const std::vector<std::uint8_t>& jpegOfSize(int width, int height) {
  static std::map<std::pair<int, int>, std::vector<std::uint8_t>> files;
  auto& file = files[{width, height}];
  if (file.empty()) file = fixtures::encodeJpeg({.width = width, .height = height});
  return file;
}

// The first drawing of a freshly loaded picture onto a canvas of the given size: the picture's
// own size includes the copy to the screen's surface, a one-pixel canvas leaves it out.
void firstDrawings(benchmark::State& state, int canvasWidth, int canvasHeight) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const auto& file = jpegOfSize(width, height);
  platform::PixelSurface surface(canvasWidth, canvasHeight);
  platform::Canvas canvas(surface);
  for (auto _ : state) {
    state.PauseTiming();
    pictures::TJPEGImage picture;
    picture.loadFromPayload(file);
    state.ResumeTiming();
    picture.draw(canvas, 0, 0);
    benchmark::DoNotOptimize(surface.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}

void BM_FirstDrawOfJpegPicture(benchmark::State& state) {
  firstDrawings(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

// Decoding alone through the picture.
void BM_DecodeThroughJpegPicture(benchmark::State& state) {
  firstDrawings(state, 1, 1);
}

// Bare libjpeg into a fresh buffer each time, as the picture decodes into a fresh bitmap.
void BM_BareLibjpegDecode(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const auto& file = jpegOfSize(width, height);
  for (auto _ : state) {
    std::vector<std::uint8_t> rgb;
    bench::decodeWithBareLibjpeg(file, rgb);
    benchmark::DoNotOptimize(rgb.data());
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}

BENCHMARK(BM_FirstDrawOfJpegPicture)
    ->Args({453, 453})
    ->Args({909, 617})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeThroughJpegPicture)
    ->Args({453, 453})
    ->Args({909, 617})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLibjpegDecode)->Args({453, 453})->Args({909, 617})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
