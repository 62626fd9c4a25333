// JPEG decoding through the viewer's picture (its first drawing) against bare libjpeg decoding
// the same bytes with the same settings (floating-point DCT, block smoothing, RGB output), on a
// diagram-sized 453 × 453 and a background-sized 909 × 617 picture made with libjpeg.

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "bench/bare_jpeg_decode.h"
#include "display/jpeg_image.h"
#include "platform/canvas.h"
#include "tests/display/fixtures/jpeg_fixture.h"

namespace {

const std::vector<std::uint8_t>& jpegOfSize(int width, int height) {
  static std::map<std::pair<int, int>, std::vector<std::uint8_t>> files;
  auto& file = files[{width, height}];
  if (file.empty()) file = fixtures::encodeJpeg({.width = width, .height = height});
  return file;
}

void BM_FirstDrawOfJpegPicture(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const auto& file = jpegOfSize(width, height);
  platform::PixelSurface surface(width, height);
  platform::Canvas canvas(surface);
  for (auto _ : state) {
    state.PauseTiming();
    display::TJPEGImage picture;
    picture.loadFromPayload(file);
    state.ResumeTiming();
    picture.draw(canvas, 0, 0);
    benchmark::DoNotOptimize(surface.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}

void BM_BareLibjpegDecode(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const auto& file = jpegOfSize(width, height);
  std::vector<std::uint8_t> rgb;
  for (auto _ : state) {
    bench::decodeWithBareLibjpeg(file, rgb);
    benchmark::DoNotOptimize(rgb.data());
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}

BENCHMARK(BM_FirstDrawOfJpegPicture)
    ->Args({453, 453})
    ->Args({909, 617})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLibjpegDecode)->Args({453, 453})->Args({909, 617})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
