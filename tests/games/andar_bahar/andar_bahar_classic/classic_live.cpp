/*
 * Steers the live terminal and, through control requests, the server it plays against.
 * signInAndSit is the usual way in: it signs in, starts a game on the server, enters the table and
 * waits for betting to open. Conditions are polled on the real clock, and nothingRuns checks at
 * the end that both sides have let go.
 */
#include "tests/games/andar_bahar/andar_bahar_classic/classic_live.h"
#include "tests/support/terminal/every_game.h"

#include "shell/host/screens.h"

#include <QTest>

namespace testsupport {

ClassicLive::ClassicLive(LiveTerminal& terminal)
    : t(terminal), table(terminal.host->findInstance<games::AndarBaharClassic>()) {}

bool ClassicLive::waitFor(const std::function<bool()>& done, int seconds) {
  return QTest::qWaitFor(done, seconds * 1000);
}

bool ClassicLive::bettingOpen(int round) {
  // The Andar box is wired in either round, so the look of the round's own panel tells which round
  // is open.
  return t.find(QStringLiteral("Andar")).wired(platform::Input::Press, QStringLiteral("betting")) &&
         t.find(QStringLiteral("Bet_Round%1.Top").arg(round)).look() == 2;
}

bool ClassicLive::setTable(int roundTime, int afterDealMs) {
  // A null reply counts as failure here and in the other control calls.
  return !t.control(QStringLiteral("/classic/table"), {{"round_time", roundTime}, {"after_deal_ms", afterDealMs}})
              .isNull();
}

bool ClassicLive::nextDeck(int home, const QJsonArray& cards) {
  return !t.control(QStringLiteral("/classic/next"), {{"home_card", home}, {"cards", cards}}).isNull();
}

bool ClassicLive::startNow() { return !t.control(QStringLiteral("/classic/start")).isNull(); }

bool ClassicLive::fault(const QString& kind) {
  return !t.control(QStringLiteral("/classic/fault"), {{"kind", kind}}).isNull();
}

QJsonObject ClassicLive::tableState() { return t.control(QStringLiteral("/classic/state"), {}, false).object(); }

bool ClassicLive::signInAndSit() {
  // The game is started before the table is entered, so the wait below meets a round 1 with time
  // left to open.
  if (!t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")) || !startNow()) return false;
  if (!t.enterFromLobby(QStringLiteral("AB_Prime_icon"), games::screens::abc)) return false;
  return waitFor([this] { return bettingOpen(1); }, 25);
}

bool ClassicLive::stake(const QString& box, int coin) {
  return t.press(QStringLiteral("ab_coin_%1").arg(coin)) && t.press(box);
}

bool ClassicLive::nothingRuns() {
  QStringList running;
  if (!table->shut()) running << QStringLiteral("the table is not shut");
  if (table->countdownRunning()) running << QStringLiteral("its countdown runs");
  if (table->socket() && table->socket()->isOpen()) running << QStringLiteral("its socket is open");
  int connections = -1;
  if (!waitFor(
          [&] {
            // A missing count reads as -1, so a state without one does not pass as zero
            // connections. The wait gives the server up to 5 s to notice the closed socket.
            connections = tableState().value("connections").toInt(-1);
            return connections == 0;
          },
          5))
    running << QStringLiteral("the stand-in counts %1 connections").arg(connections);
  if (!running.isEmpty()) qWarning("still running: %s", qPrintable(running.join(QStringLiteral(", "))));
  return running.isEmpty();
}

}  // namespace testsupport
