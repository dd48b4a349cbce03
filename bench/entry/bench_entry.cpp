// The frame that enters a game: from the lobby, the game's start reply taken, its screen built
// and its first frame painted in the view, at the design size, 1920x1080 and 3840x2160. Each
// iteration goes back to the lobby first (not timed), so every entry builds the screen afresh as
// the terminal does.
#include "shell/host/screens.h"
#include "shell/launchers/launchers.h"
#include "tests/support/terminal/start_replies.h"
#include "tests/support/terminal/test_terminal.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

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
  for (auto _ : state) {
    state.PauseTiming();
    t.host->show(shell::screens::lobby);
    view.viewport()->repaint();
    t.settle();
    state.ResumeTiming();
    if (!entry->takeStartReply(start)) {
      state.SkipWithError("the start reply was not taken");
      break;
    }
    t.host->show(row->screen);
    view.viewport()->repaint();
  }
  if (!t.host->isShown(row->screen)) state.SkipWithError("the game's screen is not shown");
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
        ->Iterations(3);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
