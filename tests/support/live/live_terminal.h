#pragma once
// The whole terminal talking to the stand-in over loopback: the real host, screens and games,
// the real HTTP client, print agent link and scanner socket, silent sounds.
// On virtual time the driver moves the terminal's clock and the stand-in's together and lets the
// network go quiet between steps, so a draw period plays the same way every run; a stand-in whose
// clock is held (`--clock-at`) is moved with every step of the terminal's clock, so not even the
// time a step takes on a loaded machine reaches it. On the real clock both run by themselves and
// the driver only waits, as a player would.
#include "platform/display/stage.h"
#include "platform/kiosk/kiosk.h"
#include "platform/print/print_service.h"
#include "platform/net/qt_http_client.h"
#include "platform/settings/settings.h"
#include "platform/sound/sound_library.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/timing/scheduler.h"
#include "shell/host/host.h"
#include "shell/server/game_server.h"
#include "shell/server/print_agent_link.h"
#include "shell/server/scanner_agent_link.h"
#include "tests/support/live/counting_http_client.h"
#include "tests/support/standin/standin_process.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace testsupport {

class LiveTerminal {
 public:
  enum class Clock { Virtual, Real };
  explicit LiveTerminal(const StandinProcess& standin, Clock clock = Clock::Virtual);
  ~LiveTerminal();

  std::unique_ptr<platform::Scheduler> scheduler;  // everything below runs on it
  platform::Stage stage{*scheduler};
  platform::QtHttpClient network{10000};
  CountingHttpClient http{network};
  platform::Settings settings;
  platform::SoundLibrary sounds{platform::SoundLibrary::Output::Silent};
  platform::MemoryProtectedStore secrets;
  platform::RecordingKiosk kiosk;
  QTemporaryDir printDir;  // each system-printed ticket is a PDF file here
  platform::QtPrintService systemPrint{printDir.path()};
  std::unique_ptr<shell::PrintAgentLink> printer;
  std::unique_ptr<shell::ScannerAgentLink> scanner;
  std::unique_ptr<shell::Host> host;
  std::unique_ptr<shell::GameServer> server;

  platform::Control find(const QString& name) { return host->find(name); }
  QString text(const QString& name) { return host->find(name).text(); }
  bool press(const QString& name);
  bool click(const QString& name);  // press, release and click
  bool type(const QString& name, const QString& text);

  // Waits until no request of the terminal is out; false on a timeout.
  bool quiet(int timeoutMs = 10000);
  // Moves the terminal's clock by `ms` in frame steps, letting the network go quiet after each
  // (and a held stand-in clock to each whole second the terminal's clock enters); on the real
  // clock, waits `ms`.
  bool advance(qint64 ms);
  // Moves both clocks by whole seconds, one second at a time; on the real clock, waits.
  bool run(int seconds);
  // Runs both clocks a second at a time until `done`, at most `seconds`; false where a step
  // fails or `done` never comes.
  bool runUntil(const std::function<bool()>& done, int seconds);
  // Moves the stand-in's clock only.
  bool advanceServer(qint64 seconds);
  // Moves the stand-in's clock so its current `cycle`-second period is `elapsed` seconds old.
  bool alignServer(int cycle, int elapsed);
  // Seconds left in the stand-in's current `cycle`-second period; -1 when it cannot be read.
  int serverSecondsLeft(int cycle);
  // The countdown field `name` as seconds left; -1 while it shows no countdown.
  int shownSecondsLeft(const QString& name);
  // The countdown `name` against the stand-in's seconds left in its `cycle`-second period, read
  // once: true when they are at most a second apart, else false with `fault` saying what was read
  // (`serverLeft`, when given, receives the stand-in's seconds, -1 when its clock did not answer).
  bool countdownIsTheServers(const QString& name, int cycle, QString* fault = nullptr, int* serverLeft = nullptr);
  // The countdown `name` held against the stand-in's seconds left in its `cycle`-second period
  // once a second while those stay between 2 and `from`: the seconds compared, or -1 with `fault`
  // saying why (no countdown shown within 3 s, the stand-in's clock silent, the two apart).
  int compareCountdown(const QString& name, int cycle, int from, QString* fault);

  // The stand-in's control interface; a null document when the call fails.
  QJsonDocument control(const QString& path, const QJsonObject& body = {}, bool post = true);
  // The stand-in's balance of the signed-in account through the game server's credit call.
  std::optional<double> serverCredit();

  // Signs in through the login screen; true once the lobby shows.
  bool signIn(const QString& user, const QString& password);
  // Presses a game's lobby icon; true once `screen` shows.
  bool enterFromLobby(const QString& icon, const QString& screen);

 private:
  const StandinProcess& standin_;
  qint64 moved_ = 0;        // ms the terminal's virtual clock was moved
  qint64 serverMoved_ = 0;  // seconds a held stand-in clock was moved with it
  QTemporaryDir storeDir_;
  QNetworkAccessManager controlNet_;
};

}  // namespace testsupport
