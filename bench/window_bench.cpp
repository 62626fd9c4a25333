// Start-up work and the cost of choosing a topic, in the real windows on the in-memory display:
// building the three windows from their embedded pictures; a click on a topic until its diagram
// has been drawn and presented, the first time (decode included) and later; and, as the
// yardstick, bare libjpeg decoding the same diagram.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/window_set.h"
#include "bench/bare_jpeg_decode.h"
#include "main_window/form1.h"
#include "pictures/embedded_pictures.h"
#include "platform/memory_display.h"

namespace {

std::unique_ptr<platform::TApplication> startedApplication() {
  auto app = std::make_unique<platform::TApplication>("Corvuline",
                                                      std::make_unique<platform::MemoryDisplay>());
  app::createWindows(*app);
  Form1->Show();
  app->activateForm(*Form1);
  app->processMessages();
  return app;
}

void clickTopic(platform::TApplication& app, int number) {
  const platform::TControl& button = Form1->RadioButton(number);
  const platform::Point o = button.originInForm();
  const platform::Point p{o.x + 20, o.y + 8};
  app.post(*Form1, platform::MouseDown{platform::MouseButton::Left, p, 1});
  app.post(*Form1, platform::MouseUp{platform::MouseButton::Left, p});
  app.processMessages();
}

void BM_BuildTheThreeWindows(benchmark::State& state) {
  for (auto _ : state) {
    platform::TApplication app("Corvuline", nullptr);
    app.setScreenPixelsPerInch(96);
    app::createWindows(app);
    benchmark::DoNotOptimize(Form1);
  }
}

void BM_TopicClickToScreenFirstShowing(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto app = startedApplication();
    state.ResumeTiming();
    clickTopic(*app, 18);
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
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

BENCHMARK(BM_BuildTheThreeWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopicClickToScreenFirstShowing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopicClickToScreenLaterShowing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLibjpegDecodeOfTheSameDiagram)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
