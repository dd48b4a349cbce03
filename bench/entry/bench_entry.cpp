// The frame that enters a game: from the lobby, the game's start reply taken, its screen built
// and its first frame painted in the view, at the design size, 1920x1080 and 3840x2160. Each
// iteration goes back to the lobby first (not timed), so every entry builds the screen afresh as
// the terminal does. CPU is the whole process's (the looks are drawn on Qt's pool thread). The
// first iteration is the game's first entry at that size (nothing of it drawn before, as a
// player meets it after start-up): `first_wall`/`first_cpu`; `again_wall`/`again_cpu` are the
// entries after it, which find the game's shared art kept.
#include "shell/host/screens.h"
#include "shell/launchers/launchers.h"
#include "tests/support/terminal/start_replies.h"
#include "tests/support/terminal/test_terminal.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

double processCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

QStringList gamePrefixes() {
  testsupport::TestTerminal t;
  QStringList out;
  for (const shell::LaunchRow& row : shell::launchers(*t.host).table()) out << row.prefix;
  return out;
}

void BM_EntryFrame(benchmark::State& state, const QString& prefix) {
  testsupport::TestTerminal t;
  platform::StageView view{t.stage};
  view.resize(int(state.range(0)), int(state.range(1)));
  view.show();
  QApplication::processEvents();
  const shell::LaunchRow* row = shell::launchers(*t.host).row(prefix);
  const shell::GameEntry* entry = row ? t.host->gameById(row->gameId) : nullptr;
  if (!entry || !entry->takeStartReply) {
    state.SkipWithError("the game is not installed");
    return;
  }
  const QJsonObject start = testsupport::startReply(prefix);
  int entries = 0;
  double firstWall = 0, firstCpu = 0, againWall = 0, againCpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    t.host->show(shell::screens::lobby);
    view.viewport()->repaint();
    t.settle();
    state.ResumeTiming();
    const double cpu0 = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    if (!entry->takeStartReply(start)) {
      state.SkipWithError("the start reply was not taken");
      break;
    }
    t.host->show(row->screen);
    view.viewport()->repaint();
    const double w = wall.nsecsElapsed() / 1e6, c = processCpuMs() - cpu0;
    (entries++ == 0 ? firstWall : againWall) += w;
    (entries == 1 ? firstCpu : againCpu) += c;
  }
  if (!t.host->isShown(row->screen)) state.SkipWithError("the game's screen is not shown");
  state.counters["first_wall"] = firstWall;
  state.counters["first_cpu"] = firstCpu;
  if (entries > 1) {
    state.counters["again_wall"] = againWall / (entries - 1);
    state.counters["again_cpu"] = againCpu / (entries - 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  for (const QString& prefix : gamePrefixes())
    benchmark::RegisterBenchmark(("BM_EntryFrame/" + prefix).toStdString().c_str(),
                                 [prefix](benchmark::State& s) { BM_EntryFrame(s, prefix); })
        ->ArgNames({"width", "height"})
        ->Args({1366, 768})
        ->Args({1920, 1080})
        ->Args({3840, 2160})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Iterations(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
