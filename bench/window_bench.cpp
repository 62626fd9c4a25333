// Start-up work and the cost of choosing a topic, in the real windows on the in-memory display:
// building the three windows from their embedded pictures; the main window's first frame; a click
// on a topic until its diagram has been drawn and presented, the first time (decode and scaling
// included, with the page faults they take) and later; and, as the yardsticks, bare libjpeg
// decoding the same diagram into memory it has used before and into pages new to the process; and
// the heap and resident memory once every JPEG picture has been shown. The cases that take an
// argument run on a screen of that many pixels per inch, where the windows and their pictures are
// scaled at load.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <fstream>
#include <memory>
#include <string>

#include "about_window/form2.h"
#include "app/window_set.h"
#include "bench/bare_jpeg_decode.h"
#include "main_window/form1.h"
#include "pictures/embedded_pictures.h"
#include "pictures/jpeg_image.h"
#include "platform/memory/memory_display.h"
#include "test_point_window/form3.h"

namespace {

std::unique_ptr<toolkit::TApplication> startedApplication(int pixelsPerInch = 96) {
  auto display = std::make_unique<platform::MemoryDisplay>();
  display->setPixelsPerInch(pixelsPerInch);
  auto app = std::make_unique<toolkit::TApplication>("Corvuline", std::move(display));
  app::createWindows(*app);
  Form1->Show();
  app->activateForm(*Form1);
  app->processMessages();
  return app;
}

void clickTopic(toolkit::TApplication& app, int number) {
  const toolkit::TControl& button = Form1->RadioButton(number);
  const platform::Point o = button.originInForm();
  const platform::Point p{o.x + 20, o.y + 8};
  app.post(*Form1, platform::MouseDown{platform::MouseButton::Left, p, 1});
  app.post(*Form1, platform::MouseUp{platform::MouseButton::Left, p});
  app.processMessages();
}

void BM_BuildTheThreeWindows(benchmark::State& state) {
  for (auto _ : state) {
    toolkit::TApplication app("Corvuline", nullptr);
    app.setScreenPixelsPerInch(96);
    app::createWindows(app);
    benchmark::DoNotOptimize(Form1);
  }
}

// From nothing to the main window's first frame presented: the windows built at the density and
// the cover with its banners drawn.
void BM_FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto app = startedApplication(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(app.get());
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}

long minorPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

void BM_TopicClickToScreenFirstShowing(benchmark::State& state) {
  long faults = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto app = startedApplication(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    const long before = minorPageFaults();
    clickTopic(*app, 18);
    faults += minorPageFaults() - before;
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
  state.counters["page_faults"] =
      benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

void BM_TopicClickToScreenLaterShowing(benchmark::State& state) {
  auto app = startedApplication();
  clickTopic(*app, 17);
  clickTopic(*app, 18);
  int next = 17;
  for (auto _ : state) {
    clickTopic(*app, next);
    next = next == 17 ? 18 : 17;
  }
}

void BM_BareLibjpegDecodeOfTheSameDiagram(benchmark::State& state) {
  const auto block = pictures::pictureBlock("Form1", "Image18");
  const auto payload = block.subspan(1 + block[0] + 4);  // tag length, tag, payload length
  std::vector<std::uint8_t> rgb;
  for (auto _ : state) {
    bench::decodeWithBareLibjpeg(payload, rgb);
    benchmark::DoNotOptimize(rgb.data());
  }
}

// Anonymous pages mapped for one decode and unmapped after it: what a program showing its first
// picture writes into.
class FreshPages {
 public:
  FreshPages() = default;
  FreshPages(const FreshPages&) = delete;
  FreshPages& operator=(const FreshPages&) = delete;
  ~FreshPages() {
    if (start_ != nullptr) munmap(start_, bytes_);
  }

  std::uint8_t* map(std::size_t bytes) {
    void* start = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    start_ = start;
    bytes_ = bytes;
    return static_cast<std::uint8_t*>(start);
  }

 private:
  void* start_ = nullptr;
  std::size_t bytes_ = 0;
};

void BM_BareLibjpegDecodeIntoFreshPages(benchmark::State& state) {
  const auto block = pictures::pictureBlock("Form1", "Image18");
  const auto payload = block.subspan(1 + block[0] + 4);
  for (auto _ : state) {
    FreshPages pages;
    bench::decodeWithBareLibjpeg(payload, [&pages](std::size_t bytes) { return pages.map(bytes); });
  }
}

double heapMegabytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// Shows a window without its modal loop, paints it, and hides it again.
template <class Step>
void paintShown(toolkit::TApplication& app, toolkit::TForm& form, Step step) {
  form.Show();
  app.processMessages();
  step();
  form.Hide();
  app.processMessages();
}

// Every topic's diagram, every model's photograph and the About background: each JPEG picture
// decoded and drawn once. Reports the heap in use (mallinfo2) and the resident memory
// afterwards, what the pictures added to the heap, and that per decoded pixel.
void BM_MemoryAfterEveryPictureShown(benchmark::State& state) {
  for (auto _ : state) {
    auto app = startedApplication(static_cast<int>(state.range(0)));
    const double heapAtStart = heapMegabytes();
    const std::size_t decodesBefore = pictures::jpegDecodeCount();
    double pixels = 0;
    for (int n = 1; n <= kTopicCount; ++n) {
      Form1->RadioButton(n).click();
      app->processMessages();
      pixels += Form1->Image(n).Picture().width() * Form1->Image(n).Picture().height();
    }
    paintShown(*app, *Form3, [&] {
      for (int n = 1; n <= kTestPointCount; ++n) {
        Form3->ModelButton(n + 1).click();
        app->processMessages();
        pixels += Form3->Image(n).Picture().width() * Form3->Image(n).Picture().height();
      }
    });
    paintShown(*app, *Form2, [&] {
      pixels += Form2->Image1->Picture().width() * Form2->Image1->Picture().height();
    });
    const auto decodes = pictures::jpegDecodeCount() - decodesBefore;
    if (decodes != kTopicCount + kTestPointCount + 1) {
      state.SkipWithError(("decoded " + std::to_string(decodes) + " pictures").c_str());
      break;
    }
    state.counters["heap_MB"] = heapMegabytes();
    state.counters["rss_MB"] = residentMegabytes();
    state.counters["pictures_heap_MB"] = heapMegabytes() - heapAtStart;
    state.counters["heap_bytes_per_decoded_pixel"] =
        (heapMegabytes() - heapAtStart) * 1024 * 1024 / pixels;
    state.counters["decoded_pictures"] = static_cast<double>(decodes);
  }
}

BENCHMARK(BM_BuildTheThreeWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrame)->Arg(96)->Arg(144)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopicClickToScreenFirstShowing)->Arg(96)->Arg(192)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopicClickToScreenLaterShowing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLibjpegDecodeOfTheSameDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLibjpegDecodeIntoFreshPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryAfterEveryPictureShown)
    ->Arg(96)
    ->Arg(144)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
