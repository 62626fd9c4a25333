// JPEG decoding through the viewer's picture (its first drawing) against bare libjpeg decoding
// the same bytes with the same settings (floating-point DCT, block smoothing, RGB output), on a
// diagram-sized 453 × 453 and a background-sized 909 × 617 picture made with libjpeg.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <vector>

#include "bench/bare_jpeg_decode.h"
#include "pictures/jpeg_image.h"
#include "tests/pictures/fixtures/jpeg_fixture.h"
#include "toolkit/canvas.h"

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
  toolkit::Canvas canvas(surface);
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

double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

long minorPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// The processor time this thread spends on `work` (on a busy machine the time other programs
// take the processor away is left out), and the page faults it takes.
struct Cost {
  double seconds = 0;
  double pageFaults = 0;
  Cost& operator+=(const Cost& other) {
    seconds += other.seconds;
    pageFaults += other.pageFaults;
    return *this;
  }
};

template <class Work>
Cost costOf(const Work& work) {
  const long faults = minorPageFaults();
  const double start = threadSeconds();
  work();
  const double seconds = threadSeconds() - start;
  return {seconds, static_cast<double>(minorPageFaults() - faults)};
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Decoding alone through the picture (onto a one-pixel canvas) and bare libjpeg, in turns and
// each pair in the other order than the one before, so that both meet the same load and the same
// state of the caches; the time is the thread's processor time. Each allocates the memory it
// decodes into within its time, as the picture does its bitmap, and lets go of it untimed. The
// counters: each one's mean time and page faults, and the median of the pairs' ratios (picture /
// bare).
void BM_PictureAgainstBareLibjpeg(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const auto& file = jpegOfSize(width, height);
  platform::PixelSurface surface(1, 1);
  toolkit::Canvas canvas(surface);
  Cost pictureTotal, bareTotal;
  std::vector<double> ratios;
  bool pictureFirst = true;
  for (auto _ : state) {
    pictures::TJPEGImage picture;
    picture.loadFromPayload(file);
    std::vector<std::uint8_t> rgb;
    const auto throughPicture = [&] { picture.draw(canvas, 0, 0); };
    const auto bare = [&] {
      bench::decodeWithBareLibjpeg(file, rgb);
      benchmark::DoNotOptimize(rgb.data());
    };
    Cost pictureCost, bareCost;
    if (pictureFirst) {
      pictureCost = costOf(throughPicture);
      bareCost = costOf(bare);
    } else {
      bareCost = costOf(bare);
      pictureCost = costOf(throughPicture);
    }
    pictureFirst = !pictureFirst;
    pictureTotal += pictureCost;
    bareTotal += bareCost;
    ratios.push_back(pictureCost.seconds / bareCost.seconds);
    state.SetIterationTime(pictureCost.seconds + bareCost.seconds);
  }
  const double pairs = static_cast<double>(state.iterations());
  state.counters["picture_ms"] = 1e3 * pictureTotal.seconds / pairs;
  state.counters["bare_ms"] = 1e3 * bareTotal.seconds / pairs;
  state.counters["picture_faults"] = pictureTotal.pageFaults / pairs;
  state.counters["bare_faults"] = bareTotal.pageFaults / pairs;
  state.counters["ratio"] = median(ratios);
}

BENCHMARK(BM_FirstDrawOfJpegPicture)
    ->Args({453, 453})
    ->Args({909, 617})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureAgainstBareLibjpeg)
    ->Args({453, 453})
    ->Args({909, 617})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
