// One displayed frame of the Horse Race screen while the race runs, beside the other games'
// frames: the whole terminal on virtual time, the result in and the period ended, so twelve
// horses move on their legs, the rails stream past and the leader board sorts the field; each
// iteration runs one frame and repaints the view. A race near its finish is run again.
#include "shell/host/screens.h"
#include "games/twelve_boards/horse_race/horse_race_definition.h"
#include "tests/support/terminal/test_terminal.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

QJsonArray twelve(double each) {
  QJsonArray a;
  for (int i = 0; i < 12; ++i) a.append(each);
  return a;
}

QString result() {
  QJsonArray pos, times;
  for (int h = 0; h < 12; ++h) {
    QJsonArray legs;
    for (int l = 0; l < 5; ++l) legs.append(150 + l * 110 + ((h + l) % 2 ? 1 : -1) * (h * 7 - 40));
    pos.append(legs);
    times.append(QJsonArray{4, 4, 4, 4, 3});
  }
  return json({{"status", true},
               {"credit", 1000},
               {"winNumber", 7},
               {"next_draw", "2024-05-01 13:10:00"},
               {"won", 0},
               {"bonus", 1},
               {"history", QJsonArray{7, 4, 11}},
               {"history_bonus", QJsonArray{1, 1, 1}},
               {"history_time", QJsonArray{"13:08", "13:06", "13:04"}},
               {"max_limit", twelve(5000)},
               {"pos", pos},
               {"times", times}});
}

struct RacingScreen {
  testsupport::TestTerminal t;
  platform::StageView view{t.stage};
  bool ready = false;

  explicit RacingScreen(QSize size = platform::kDesignSize) {
    view.resize(size);
    view.show();
    QApplication::processEvents();
    ready = startRace();
  }

  // Enters with five seconds left, answers the result and lets the countdown end.
  bool startRace() {
    t.host->show(shell::screens::lobby);
    const QJsonObject start{{"status", true},
                            {"credit", 1000},
                            {"win_position", 4},
                            {"history", QJsonArray{4, 11}},
                            {"history_time", QJsonArray{"13:05", "13:03"}},
                            {"history_bonus", QJsonArray{1, 1}},
                            {"max_limit", twelve(5000)},
                            {"game_play", 7},
                            {"next_draw", "2024-05-01 13:08:00"},
                            {"time", 115}};
    const auto* e = t.host->gameById(QStringLiteral("69"));
    if (!e || !e->takeStartReply(start)) return false;
    t.host->show(games::screens::hrs);
    if (!t.answerLast(QStringLiteral("win"), result())) return false;
    t.advance(5100);
    view.viewport()->repaint();
    return racing();
  }

  bool racing() { return t.find(QStringLiteral("movingBaground")).playing(); }
  bool nearTheFinish() { return t.find(QStringLiteral("horse_7")).x() > 600; }

  void frame() {
    const std::uint64_t f = t.scheduler.framesShown();
    while (t.scheduler.framesShown() == f) t.scheduler.advanceUs(1000);
  }
};

void BM_HorseRaceFrame(benchmark::State& state) {
  RacingScreen s(QSize(int(state.range(0)), int(state.range(1))));
  if (!s.ready) {
    state.SkipWithError("the race is not running");
    return;
  }
  for (auto _ : state) {
    if (s.nearTheFinish()) {
      state.PauseTiming();
      s.startRace();
      state.ResumeTiming();
    }
    s.frame();
    s.view.viewport()->repaint();
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HorseRaceFrame)
    ->ArgNames({"width", "height"})
    ->Args({1366, 768})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

// The terminal's own work for one frame of the race, without the repaint.
void BM_HorseRaceFrameWork(benchmark::State& state) {
  RacingScreen s;
  if (!s.ready) {
    state.SkipWithError("the race is not running");
    return;
  }
  for (auto _ : state) {
    if (s.nearTheFinish()) {
      state.PauseTiming();
      s.startRace();
      state.ResumeTiming();
    }
    s.frame();
  }
}
BENCHMARK(BM_HorseRaceFrameWork)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
