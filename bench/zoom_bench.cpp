// A zoom or pan step of the zoom view maximized on a 3840 × 2160 screen, on the in-memory
// display: the input message handled, the view drawn again and presented, as the loop does it
// for one wheel notch or one move of a drag. One frame at 60 Hz is 16.7 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/window_set.h"
#include "main_window/form1.h"
#include "pictures/zoom_form.h"
#include "platform/memory/memory_display.h"
#include "toolkit/application.h"

namespace {

using platform::MouseButton;
using platform::Point;

constexpr platform::Size kScreen{3840, 2160};
constexpr int kTopic = 18;

// Runs `steps` inside an open zoom view of topic kTopic's diagram, maximized on the screen.
template <class Steps>
void insideZoomView(benchmark::State& state, Steps steps) {
  auto display = std::make_unique<platform::MemoryDisplay>();
  display->setScreenSize(kScreen);
  toolkit::TApplication app("Corvuline", std::move(display));
  app::createWindows(app);
  Form1->Show();
  app.activateForm(*Form1);
  Form1->Panel(kTopic).BringToFront();
  app.processMessages();
  app.onIdle = [&] {
    auto* view = dynamic_cast<pictures::TZoomForm*>(app.activeForm());
    if (view == nullptr) return false;
    steps(state, app, *view);
    view->Close();
    return true;
  };
  pictures::showZoomView(Form1->Image(kTopic), *Form1);
  state.counters["view_width"] = kScreen.width;
}

void BM_WheelZoomStep(benchmark::State& state) {
  insideZoomView(state,
                 [](benchmark::State& s, toolkit::TApplication& app, pictures::TZoomForm& view) {
                   const Point at{1700, 900};
                   int delta = 120;
                   for (auto _ : s) {
                     app.post(view, platform::MouseWheel{at, delta, false, {}});
                     app.processMessages();
                     delta = -delta;  // in and out again, between fitted × 1.25 and fitted
                   }
                 });
}

void BM_DragPanStep(benchmark::State& state) {
  insideZoomView(
      state, [](benchmark::State& s, toolkit::TApplication& app, pictures::TZoomForm& view) {
        const Point at{1920, 1080};
        view.Picture->view().toggleAbout(at);  // three times fitted, at most 8 ×: room to pan
        app.post(view, platform::MouseDown{MouseButton::Left, at, 1});
        app.processMessages();
        int y = at.y;
        int step = 40;
        // Up and down: at 8 × the diagram is as wide as the screen, only taller.
        for (auto _ : s) {
          y += step;
          app.post(view, platform::MouseMove{{at.x, y}});
          app.processMessages();
          if (y >= at.y + 400 || y <= at.y - 400) step = -step;
        }
        app.post(view, platform::MouseUp{MouseButton::Left, {at.x, y}});
        app.processMessages();
      });
}

}  // namespace

BENCHMARK(BM_WheelZoomStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragPanStep)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
