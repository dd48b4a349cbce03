// Start-up to the first painted frame of the login screen: the platform, the host and every
// installed screen and game built as the application builds them, the login screen shown (its
// set-up is the whole start-up) and its first frame painted in the view, offscreen. Sounds are
// silent and the secret store in memory so no device or desktop service is waited for.
//
// `--once` does one start of a terminal that has started before (its stores and kept pictures in
// a folder of this build's, filled by the first such run after its frame) and ends, `--first` a
// terminal's very first start (fresh folders), `--bare` and `--bare-text` draw a bare window
// instead: timed as whole processes side by side (e.g. with /usr/bin/time), they give start-up
// against the floor of a Qt window. Every one of them ends the process as soon as its window's
// first frame has been painted, so neither side's tear-down is counted.
#include "app/install/terminal_install.h"
#include "bench/startup/first_paint.h"
#include "platform/display/look.h"
#include "platform/display/stage.h"
#include "platform/kiosk/kiosk.h"
#include "platform/net/qt_http_client.h"
#include "platform/net/qt_text_socket.h"
#include "platform/settings/settings.h"
#include "platform/sound/sound_library.h"
#include "platform/storage/local_store.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/timing/scheduler.h"
#include "shell/host/host.h"
#include "shell/server/game_server.h"
#include "shell/server/print_agent_link.h"
#include "shell/server/scanner_agent_link.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using bench_startup::endNow;
using bench_startup::waitForFirstFrame;

struct Terminal {
  platform::Settings settings{QStringList{QStringLiteral("terminal"), QStringLiteral("--windowed")}};
  platform::RealScheduler scheduler;
  platform::Stage stage{scheduler};
  platform::StageView view{stage};
  platform::WindowKiosk kiosk{&view, true};
  platform::QtHttpClient http;
  shell::PrintAgentLink printer{http, shell::printAgentPort(settings)};
  shell::ScannerAgentLink scanner{[] { return std::make_unique<platform::QtTextSocket>(); },
                                  QStringLiteral("127.0.0.1"), shell::scannerAgentPort(settings)};
  platform::SoundLibrary sounds{platform::SoundLibrary::Output::Silent};
  platform::MemoryProtectedStore secrets;
  std::unique_ptr<shell::Host> host;
  std::unique_ptr<shell::GameServer> server;

  Terminal() {
    shell::Services services;
    services.settings = &settings;
    services.http = &http;
    services.printer = &printer;
    services.scanner = &scanner;
    services.sounds = &sounds;
    services.secrets = &secrets;
    services.kiosk = &kiosk;
    services.random = [] { return 0.5; };
    host = std::make_unique<shell::Host>(scheduler, stage, services);
    server =
        std::make_unique<shell::GameServer>(http, shell::gameServerAddress(settings), host->state(), services.random);
    host->services().server = server.get();
    host->setStopAllSounds([this] { sounds.stopAll(); });
    app::installTerminal(*host);
    host->show(shell::screens::login);
    if (!view.isVisible()) kiosk.fitScreen();
    waitForFirstFrame(view.viewport());
  }
  ~Terminal() { host.reset(); }
};

void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

double firstRunMs = 0;

void BM_StartupToFirstLoginFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto t = std::make_unique<Terminal>();
    state.PauseTiming();
    if (!t->host->isShown(shell::screens::login) || !t->view.isVisible()) {
      state.SkipWithError("the login screen is not on display");
      break;
    }
    state.counters["items_on_screen"] = double(t->stage.scene()->items().size());
    t.reset();
    settle();
    platform::LocalStore::forgetAll();
    state.ResumeTiming();
  }
  state.counters["first_run_ms"] = firstRunMs;
}
BENCHMARK(BM_StartupToFirstLoginFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  // One start-up per process, to be timed from outside against the bare window's.
  const QStringList args = QCoreApplication::arguments();
  if (args.contains(QStringLiteral("--bare")) || args.contains(QStringLiteral("--bare-text"))) {
    bench_startup::bareWindow(args.contains(QStringLiteral("--bare-text")));
  }
  const QString login = shell::screens::login + QLatin1Char('/');
  if (args.contains(QStringLiteral("--once"))) {
    const QString kept = platform::pictureFolderOfThisBuild();
    const bool startedBefore = QDir(kept).exists();
    platform::LocalStore::setFolder(kept + QStringLiteral("/stores"));
    platform::setPictureFolder(kept, login);
    Terminal t;
    if (!startedBefore) {
      // What the first start writes after its frame, for the starts after it.
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      platform::LocalStore::flushAll();
    }
    endNow();
  }
  QTemporaryDir stores;
  platform::LocalStore::setFolder(stores.path());
  platform::setPictureFolder(stores.path(), login);
  {
    // The cold start as the application sees it: fonts and caches not yet warm.
    Terminal first;
    firstRunMs = double(clock.nsecsElapsed()) / 1e6;
    if (args.contains(QStringLiteral("--first"))) {
      stores.remove();
      endNow();
    }
  }
  settle();
  platform::LocalStore::forgetAll();
  platform::LocalStore::setFolder(stores.path());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
