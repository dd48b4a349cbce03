// One displayed frame of the Double Chance screen while both wheels turn, as the Fun Target
// bench measures its one wheel: the whole terminal on virtual time, the result in and the
// period ended, so the twin spin runs; each iteration runs one frame and repaints the view. A
// spin that lands starts again, so every measured frame turns both wheels.
#include "shell/host/screens.h"
#include "games/number_wheels/double_chance/double_chance_definition.h"
#include "tests/support/fixtures/double_chance_fixture.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace testsupport::dc;

struct SpinningScreen {
  testsupport::TestTerminal t;
  platform::StageView view{t.stage};
  bool ready = false;

  explicit SpinningScreen(QSize size = platform::kDesignSize) {
    if (!enter(t, {175})) return;
    view.resize(size);
    view.show();
    QApplication::processEvents();
    if (!t.answerLast(QStringLiteral("win"), resultReply(47, 0, 1000))) return;
    t.advance(5100);  // the period ends and both wheels turn
    view.viewport()->repaint();
    ready = t.host->isShown(games::screens::doubles) && game(t).wheels().turning();
  }

  void frame() {
    if (!game(t).wheels().turning()) game(t).rotate_double_fun_wheel_fn();
    const std::uint64_t f = t.scheduler.framesShown();
    while (t.scheduler.framesShown() == f) t.scheduler.advanceUs(1000);
  }
};

void BM_DoubleChanceSpinFrame(benchmark::State& state) {
  SpinningScreen s(QSize(int(state.range(0)), int(state.range(1))));
  if (!s.ready) {
    state.SkipWithError("the Double Chance wheels are not turning");
    return;
  }
  for (auto _ : state) {
    s.frame();
    s.view.viewport()->repaint();
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DoubleChanceSpinFrame)
    ->ArgNames({"width", "height"})
    ->Args({1366, 768})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

// The terminal's own work for one frame of the twin spin, without the repaint.
void BM_DoubleChanceSpinFrameWork(benchmark::State& state) {
  SpinningScreen s;
  if (!s.ready) {
    state.SkipWithError("the Double Chance wheels are not turning");
    return;
  }
  for (auto _ : state) s.frame();
}
BENCHMARK(BM_DoubleChanceSpinFrameWork)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
