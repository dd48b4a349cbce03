// Resident memory of the terminal shown at a display size: after every screen has been shown
// and painted once (login, lobby, each game entered from the lobby), and over 300 round trips
// from the lobby into a game and back, every game in turn. The counters are megabytes: `rss_all`
// after the first visits, `rss_<n>` after n round trips, and `growth` from the first to the last.
// Run one size a process (--benchmark_filter=width:3840) so neither inherits the other's heap.
#include "shell/host/screens.h"
#include "shell/launchers/launchers.h"
#include "tests/support/terminal/start_replies.h"
#include "tests/support/terminal/test_terminal.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

double residentMb() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

struct Tour {
  testsupport::TestTerminal t;
  platform::StageView view{t.stage};
  std::vector<const shell::LaunchRow*> games;

  explicit Tour(QSize size) {
    view.resize(size);
    view.show();
    QApplication::processEvents();
    for (const shell::LaunchRow& row : shell::launchers(*t.host).table()) games.push_back(&row);
  }

  void paint() {
    view.viewport()->repaint();
    t.settle();
  }

  bool enter(const shell::LaunchRow& row) {
    t.host->show(shell::screens::lobby);
    paint();
    const shell::GameEntry* entry = t.host->gameById(row.gameId);
    if (!entry || !entry->takeStartReply || !entry->takeStartReply(testsupport::startReply(row.prefix))) return false;
    t.host->show(row.screen);
    paint();
    t.advance(2000);  // a few frames and ticks of the game
    paint();
    return t.host->isShown(row.screen);
  }
};

void BM_ResidentMemory(benchmark::State& state) {
  for (auto _ : state) {
    Tour tour(QSize(int(state.range(0)), int(state.range(1))));
    tour.t.host->show(shell::screens::login);
    tour.paint();
    for (const shell::LaunchRow* row : tour.games)
      if (!tour.enter(*row)) {
        state.SkipWithError("a game could not be entered");
        return;
      }
    tour.t.host->show(shell::screens::lobby);
    tour.paint();
    const double all = residentMb();
    state.counters["rss_all"] = all;
    for (int trip = 1; trip <= 300; ++trip) {
      if (!tour.enter(*tour.games[std::size_t(trip) % tour.games.size()])) {
        state.SkipWithError("a game could not be entered");
        return;
      }
      if (trip % 100 == 0) state.counters["rss_" + std::to_string(trip)] = residentMb();
    }
    tour.t.host->show(shell::screens::lobby);
    tour.paint();
    state.counters["growth"] = residentMb() - all;
  }
}
BENCHMARK(BM_ResidentMemory)
    ->ArgNames({"width", "height"})
    ->Args({1366, 768})
    ->Args({3840, 2160})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
