#include "tests/support/live/live_terminal.h"

#include "app/install/terminal_install.h"
#include "platform/net/qt_text_socket.h"
#include "platform/storage/local_store.h"
#include "shell/host/screens.h"
#include "shell/server/shell_calls.h"
#include "tests/support/countdown/countdown_seconds.h"
#include "tests/support/input/input_driver.h"

#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace testsupport {

namespace {
// Limit in milliseconds for one control call, credit request, sign-in or screen entry.
constexpr int kTimeoutMs = 10000;
}

namespace {
std::unique_ptr<platform::Scheduler> makeClock(LiveTerminal::Clock clock) {
  if (clock == LiveTerminal::Clock::Real) return std::make_unique<platform::RealScheduler>();
  return std::make_unique<platform::VirtualScheduler>();
}
}  // namespace

LiveTerminal::LiveTerminal(const StandinProcess& standin, Clock clock)
    : scheduler(makeClock(clock)), standin_(standin) {
  // The store is static and so shared within the process: it is cleared and pointed at this
  // terminal's own folder before the host is built.
  platform::LocalStore::forgetAll();
  platform::LocalStore::setFolder(storeDir_.path());
  printer = std::make_unique<shell::PrintAgentLink>(http, standin.printPort);
  scanner = std::make_unique<shell::ScannerAgentLink>([] { return std::make_unique<platform::QtTextSocket>(); },
                                                      QStringLiteral("127.0.0.1"), standin.scannerPort);
  shell::Services services;
  services.settings = &settings;
  services.http = &http;
  services.printer = printer.get();
  services.scanner = scanner.get();
  services.sounds = &sounds;
  services.secrets = &secrets;
  services.kiosk = &kiosk;
  services.systemPrint = &systemPrint;
  services.random = [] { return 0.25; };
  services.textSocket = [](bool tls) -> std::unique_ptr<platform::TextSocket> {
    using S = platform::QtTextSocket::Security;
    return std::make_unique<platform::QtTextSocket>(nullptr, platform::ZeroFraming::kDefaultLimit,
                                                    tls ? S::Tls : S::Plain);
  };
  // The Classic table's server: the stand-in's, plain (a test may name its https form instead).
  settings.set(QStringLiteral("classic-server"), standin.classicInitUrl().toString(QUrl::RemovePath));
  settings.set(QStringLiteral("classic-port"), QString::number(standin.classicPort));
  host = std::make_unique<shell::Host>(*scheduler, stage, services);
  // Built after the host because it takes the host's state; the host gets the pointer through its
  // services before installTerminal() runs.
  server = std::make_unique<shell::GameServer>(http, standin.gameUrl({}).toString(QUrl::StripTrailingSlash),
                                               host->state(), [] { return 0.25; });
  host->services().server = server.get();
  host->setStopAllSounds([this] { sounds.stopAll(); });
  app::installTerminal(*host);
}

LiveTerminal::~LiveTerminal() {
  // The host goes first, while the services it was given pointers to still exist.
  host.reset();
  platform::LocalStore::forgetAll();
}

bool LiveTerminal::press(const QString& name) { return pointer(stage, name, platform::Input::Press); }
bool LiveTerminal::click(const QString& name) { return testsupport::click(stage, name); }
bool LiveTerminal::type(const QString& name, const QString& value) { return testsupport::type(stage, name, value); }

// Waiting runs the event loop, so replies are handled meanwhile, and a request posted from within
// a reply handler is waited for as well.
bool LiveTerminal::quiet(int timeoutMs) {
  return QTest::qWaitFor([this] { return http.inFlight() == 0; }, timeoutMs);
}

bool LiveTerminal::advance(qint64 ms) {
  auto* virtualClock = dynamic_cast<platform::VirtualScheduler*>(scheduler.get());
  if (!virtualClock) {
    QTest::qWait(static_cast<int>(ms));
    return true;
  }
  // One frame in whole milliseconds, which would be 40 at 25 frames a second; the last step is
  // shorter when `ms` is no multiple of it.
  const qint64 frame = 1000 / platform::kFrameRate;
  while (ms > 0) {
    const qint64 step = std::min(ms, frame);
    if (standin_.clockHeld()) {
      // The stand-in enters each second as the terminal's step starts into it, as run() does.
      const qint64 due = (moved_ + step + 999) / 1000;
      // Rounding up makes second 1 due at the very first step: with 40 ms frames, 0 + 40 + 999
      // gives 1, and second 2 falls due only once moved_ is 1000. Sending just the difference
      // keeps a second from being sent twice.
      if (due > serverMoved_) {
        if (!advanceServer(due - serverMoved_)) return false;
        serverMoved_ = due;
      }
    }
    virtualClock->advance(step);
    moved_ += step;
    ms -= step;
    if (!quiet()) return false;
  }
  return true;
}

bool LiveTerminal::run(int seconds) {
  // advance() covers both cases itself: real time needs no pushing, and a held clock is moved
  // there, so moving it here too would count each second twice.
  if (!dynamic_cast<platform::VirtualScheduler*>(scheduler.get()) || standin_.clockHeld())
    return advance(seconds * 1000LL);
  for (int i = 0; i < seconds; ++i)
    if (!advanceServer(1) || !advance(1000)) return false;
  return true;
}

bool LiveTerminal::runUntil(const std::function<bool()>& done, int seconds) {
  // The condition is tested before each second and once more at the end, so one already met costs
  // no time.
  for (int s = 0; s < seconds && !done(); ++s)
    if (!run(1)) return false;
  return done();
}

QJsonDocument LiveTerminal::control(const QString& path, const QJsonObject& body, bool post) {
  QNetworkRequest request(standin_.controlUrl(path));
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  QNetworkReply* reply =
      post ? controlNet_.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact)) : controlNet_.get(request);
  const bool done = QTest::qWaitFor([reply] { return reply->isFinished(); }, kTimeoutMs);
  QJsonDocument doc;
  // The document stays null on a timeout, a network error or a body that is not JSON.
  if (done && reply->error() == QNetworkReply::NoError) doc = QJsonDocument::fromJson(reply->readAll());
  reply->deleteLater();
  return doc;
}

bool LiveTerminal::advanceServer(qint64 seconds) {
  return control(QStringLiteral("/clock"), {{QStringLiteral("advance"), seconds}}).object().value("ok").toBool();
}

bool LiveTerminal::alignServer(int cycle, int elapsed) {
  const QJsonObject clock = control(QStringLiteral("/clock"), {}, false).object();
  if (!clock.value("ok").toBool()) return false;
  const qint64 now = clock.value("now").toInteger();
  // The first remainder can be negative, so the cycle is added: now 125, cycle 120 and elapsed 2
  // give -3, then 117, and 242 is again 2 seconds into its cycle. The clock thus only moves
  // forward.
  const qint64 move = ((elapsed - now % cycle) % cycle + cycle) % cycle;
  return move == 0 || advanceServer(move);
}

int LiveTerminal::serverSecondsLeft(int cycle) {
  const QJsonObject clock = control(QStringLiteral("/clock"), {}, false).object();
  if (!clock.value("ok").toBool()) return -1;
  // Runs from `cycle` down to 1: an exact multiple gives the whole cycle, not 0, and -1 is left to
  // mean no answer.
  return cycle - static_cast<int>(clock.value("now").toInteger() % cycle);
}

int LiveTerminal::shownSecondsLeft(const QString& name) { return countdownSeconds(text(name)); }

bool LiveTerminal::countdownIsTheServers(const QString& name, int cycle, QString* fault, int* serverLeft) {
  // The stand-in reads its clock somewhen while the call is out, and the terminal's countdown goes
  // on meanwhile (a loaded machine can take seconds to answer): the server's seconds are held
  // against what was shown from before the call to after it.
  const int shownBefore = shownSecondsLeft(name);
  const int server = serverSecondsLeft(cycle);
  const int shownAfter = shownSecondsLeft(name);
  if (serverLeft) *serverLeft = server;
  QString why;
  // One second of slack on either side: 30 shown before and 28 after accept 27 to 31.
  if (server < 0)
    why = QStringLiteral("the stand-in's clock did not answer");
  else if (server < std::min(shownBefore, shownAfter) - 1 || server > std::max(shownBefore, shownAfter) + 1)
    why = QStringLiteral("shown %1 s, the server has %2 s left").arg(shownAfter).arg(server) +
          (shownAfter != shownBefore ? QStringLiteral(" (%1 s shown before it answered)").arg(shownBefore) : QString());
  if (fault) *fault = why;
  return why.isEmpty();
}

// Returns how many comparisons matched, or -1 with the reason in `fault`, which must not be null.
// The waits are in real time and do not move a virtual clock, so the countdown only goes on under
// Clock::Real.
int LiveTerminal::compareCountdown(const QString& name, int cycle, int from, QString* fault) {
  if (!QTest::qWaitFor([&] { return shownSecondsLeft(name) >= 0; }, 3000)) {
    *fault = QStringLiteral("no countdown shown in %1").arg(name);
    return -1;
  }
  int compared = 0;
  while (true) {
    int server = -1;
    const bool same = countdownIsTheServers(name, cycle, fault, &server);
    if (server < 0) return -1;
    if (server > from || server <= 1) return compared;  // the period rolled over or is ending
    // Judged only after the period check, so a mismatch at the turn of the period ends the
    // comparison normally.
    if (!same) return -1;
    ++compared;
    QTest::qWait(1000);
  }
}

std::optional<double> LiveTerminal::serverCredit() {
  std::optional<double> credit;
  bool done = false;
  shell::GuardedHandlers h;
  h.reply = [&](const shell::ServerReply& r) {
    const auto c = shell::readCreditReply(r);
    if (c.ok) credit = c.credit;
    done = true;
  };
  // Each of the three outcomes sets `done`, so a failure ends the wait at once with the credit
  // still empty.
  h.unreadable = [&] { done = true; };
  h.failure = [&](const QString&) { done = true; };
  server->send(shell::creditRequest(), h);
  if (!QTest::qWaitFor([&] { return done; }, kTimeoutMs)) return std::nullopt;
  return credit;
}

bool LiveTerminal::signIn(const QString& user, const QString& password) {
  host->show(shell::screens::login);
  if (!quiet()) return false;
  host->find(QStringLiteral("username_txt")).setText(user);
  host->find(QStringLiteral("password_txt")).setText(password);
  click(QStringLiteral("submit_btn"));
  // The lobby can be up while requests are still out; both conditions must hold before the caller
  // goes on.
  return QTest::qWaitFor([this] { return host->isShown(shell::screens::lobby) && http.inFlight() == 0; }, kTimeoutMs);
}

bool LiveTerminal::enterFromLobby(const QString& icon, const QString& screen) {
  if (!click(icon)) return false;
  return QTest::qWaitFor([&] { return host->isShown(screen) && http.inFlight() == 0; }, kTimeoutMs);
}

}  // namespace testsupport
