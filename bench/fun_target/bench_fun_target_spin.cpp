// One displayed frame of the Fun Target screen while its wheel spins: the whole terminal on
// virtual time, the screen entered one second before the draw, the result still out so the
// wheel keeps turning; each iteration runs one frame of the terminal and repaints the view.
#include "shell/host/screens.h"
#include "games/number_wheels/fun_target/fun_target_definition.h"
#include "tests/support/terminal/test_terminal.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QJsonObject startReply(int elapsed) {
  QJsonArray limits;
  for (int i = 0; i < 10; ++i) limits.append(5000);
  return {{"status", true},
          {"credit", 1000},
          {"win_position", 4},
          {"last_bonus", 1},
          {"fortune_history", QJsonArray{4, 2, 7, 1, 9, 0, 3, 5, 8, 6}},
          {"fortune_history_time",
           QJsonArray{"13:05", "13:02", "12:59", "12:56", "12:53", "12:50", "12:47", "12:44", "12:41", "12:38"}},
          {"fortune_history_bonus", QJsonArray{1, 2, 1, 1, 2, 1, 1, 1, 2, 1}},
          {"max_limit", limits},
          {"game_play", 7},
          {"next_draw", "2024-05-01 13:08:00"},
          {"fortune_time", elapsed}};
}

struct SpinningScreen {
  testsupport::TestTerminal t;
  platform::StageView view{t.stage};
  bool ready = false;

  // The view at `size`, as a display of that size shows it.
  explicit SpinningScreen(QSize size = platform::kDesignSize) {
    const auto* entry = t.host->gameById(QStringLiteral("118"));
    if (!entry || !entry->takeStartReply(startReply(179))) return;
    t.host->show(games::screens::fortune);
    view.resize(size);
    view.show();
    QApplication::processEvents();
    t.advance(1500);  // the period ends and the wheel starts turning
    view.viewport()->repaint();
    const std::uint64_t before = t.scheduler.framesShown();
    frame();
    ready = t.host->isShown(games::screens::fortune) && t.scheduler.framesShown() == before + 1;
  }

  // Runs virtual time up to and through the next displayed frame.
  void frame() {
    const std::uint64_t f = t.scheduler.framesShown();
    while (t.scheduler.framesShown() == f) t.scheduler.advanceUs(1000);
  }
};

void BM_FunTargetSpinFrame(benchmark::State& state) {
  SpinningScreen s(QSize(int(state.range(0)), int(state.range(1))));
  if (!s.ready) {
    state.SkipWithError("the Fun Target wheel is not spinning");
    return;
  }
  auto wheel = s.t.find(QStringLiteral("fortune_wheel"));
  // Counted frame by frame: after some frames the wheel may stand at its first angle again.
  double angle = wheel.rotation();
  std::int64_t turned = 0;
  for (auto _ : state) {
    s.frame();
    s.view.viewport()->repaint();
    turned += wheel.rotation() != angle;
    angle = wheel.rotation();
  }
  if (turned == 0) state.SkipWithError("the wheel did not turn");
  state.counters["turning"] = double(turned) / double(state.iterations());
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// At the design size and at two common display sizes, so the cost's growth with resolution shows.
BENCHMARK(BM_FunTargetSpinFrame)
    ->ArgNames({"width", "height"})
    ->Args({1366, 768})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// The same frame on the view's own update path, as the running terminal shows it: only what
// the frame changed is repainted.
void BM_FunTargetSpinFrameAsUpdated(benchmark::State& state) {
  SpinningScreen s(QSize(int(state.range(0)), int(state.range(1))));
  if (!s.ready) {
    state.SkipWithError("the Fun Target wheel is not spinning");
    return;
  }
  QCoreApplication::processEvents();
  for (auto _ : state) {
    s.frame();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_FunTargetSpinFrameAsUpdated)
    ->ArgNames({"width", "height"})
    ->Args({1366, 768})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// The two halves of that frame: the terminal's own work for one frame, and a repaint of the
// screen with nothing moved.
void BM_FunTargetSpinFrameWork(benchmark::State& state) {
  SpinningScreen s;
  if (!s.ready) {
    state.SkipWithError("the Fun Target wheel is not spinning");
    return;
  }
  for (auto _ : state) s.frame();
}
BENCHMARK(BM_FunTargetSpinFrameWork)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FunTargetStillFrame(benchmark::State& state) {
  SpinningScreen s;
  if (!s.ready) {
    state.SkipWithError("the Fun Target wheel is not spinning");
    return;
  }
  for (auto _ : state) s.view.viewport()->repaint();
}
BENCHMARK(BM_FunTargetStillFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
