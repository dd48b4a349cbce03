// One displayed frame of a turning 12-segment labelled wheel over a full-screen background, in
// the stage's view at the design size, painted offscreen.
#include "art/background.h"
#include "art/wheel.h"
#include "platform/display/stage.h"
#include "platform/timing/scheduler.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

platform::Design wheelScreen() {
  return [](platform::Node& root) {
    auto* bg = root.add("background");
    bg->addLook({{}, QRectF(0, 0, 1366, 768), [](QPainter& p) { art::drawBackground(p, QRectF(0, 0, 1366, 768)); }});
    auto* wheel = root.add("wheel");
    art::WheelStyle style;
    for (int i = 0; i < 12; ++i) style.labels << QString::number(i);
    style.hubText = QStringLiteral("x2");
    // Drawn round its centre so a rotation turns it in place.
    wheel->addLook({{}, QRectF(-260, -260, 520, 520), [style](QPainter& p) {
                      art::drawWheel(p, QRectF(-260, -260, 520, 520), style);
                    }});
    wheel->setMotionCached(true);
    wheel->setPos(683, 384);
  };
}

struct Scene {
  platform::VirtualScheduler scheduler;
  platform::Stage stage{scheduler};
  platform::StageView view{stage};
  platform::Control wheel;

  Scene() {
    stage.addDesign("wheel", wheelScreen());
    stage.show("wheel");
    wheel = stage.find("wheel");
    view.resize(platform::kDesignSize);
    view.show();
    QApplication::processEvents();
    view.viewport()->repaint();  // first frame fills the caches
  }
};

void BM_WheelFrame(benchmark::State& state) {
  Scene s;
  double angle = 0;
  for (auto _ : state) {
    angle += 7.3;  // an uneven step, as a slowing spin gives
    s.wheel.setRotation(angle);
    s.view.viewport()->repaint();
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WheelFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The frame as the running terminal shows it: the view repaints only what the turn changed,
// on its own update path.
void BM_WheelFrameAsUpdated(benchmark::State& state) {
  Scene s;
  PaintCounter counter;
  s.view.viewport()->installEventFilter(&counter);
  double angle = 0;
  for (auto _ : state) {
    angle += 7.3;
    s.wheel.setRotation(angle);
    QCoreApplication::processEvents();
  }
  state.counters["paints_per_frame"] = double(counter.paints) / double(state.iterations());
}
BENCHMARK(BM_WheelFrameAsUpdated)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// A frame with nothing moved: the cost of the view itself.
void BM_StillFrame(benchmark::State& state) {
  Scene s;
  for (auto _ : state) s.view.viewport()->repaint();
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
