// Andar Bahar on the real clock against the stand-in, as a player meets it: signed in, the
// terminal idles at the lobby, then enters a few seconds before the draw. The countdown shown is
// the server's, the deal ends on the house card's rank on the side drawn, and the next period
// opens from the restart.
#include "games/andar_bahar/cards.h"
#include "tests/support/terminal/every_game.h"
#include "shell/host/screens.h"
#include "tests/support/live/live_terminal.h"

#include <QJsonObject>
#include <QtTest>

using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

constexpr int kCycle = 90;
constexpr int kIdleMs = 8000;
constexpr int kLeftAtEntry = 14;

}  // namespace

class TestAndarBaharRealClock : public QObject {
  Q_OBJECT
 private slots:
  void drawAfterIdleAtLobby();
};

void TestAndarBaharRealClock::drawAfterIdleAtLobby() {
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin, LiveTerminal::Clock::Real);
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QTest::qWait(kIdleMs);  // the lobby with nothing scheduled

  QVERIFY(t.alignServer(kCycle, kCycle - kLeftAtEntry));
  QVERIFY(t.enterFromLobby(QStringLiteral("andarBahar_Icon"), games::screens::ab));
  // The king of spades, won on Bahar.
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", "94"}, {"number", 39}, {"multiplier", 2}}).isNull());

  // Each second until the draw the countdown shown is the server's seconds left.
  QString fault;
  const int compared = t.compareCountdown(QStringLiteral("ab_time_txt"), kCycle, kLeftAtEntry, &fault);
  QVERIFY2(compared >= 0, qPrintable(fault));
  QVERIFY2(compared >= kLeftAtEntry - 4, qPrintable(QString::number(compared)));

  // The house card, then the deal to the first king, which falls to Bahar.
  QTRY_VERIFY_WITH_TIMEOUT(
      t.find(QStringLiteral("house_card")).visible() && t.find(QStringLiteral("house_card")).look() == 39, 15000);
  QTRY_VERIFY_WITH_TIMEOUT(t.find(QStringLiteral("bahar_glow")).playing(), 30000);
  QVERIFY(games::ranksMatch(t.find(QStringLiteral("bahar_card")).look(), 39));
  QCOMPARE(t.text(QStringLiteral("ab_total_win_txt")), QStringLiteral("0.00"));
  // The restart opens the next period with the server's seconds.
  QTRY_VERIFY_WITH_TIMEOUT(t.text(QStringLiteral("ab_info_txt")) == QLatin1String("Place your bets"), 10000);
  QTRY_VERIFY_WITH_TIMEOUT(t.shownSecondsLeft(QStringLiteral("ab_time_txt")) > 60, 3000);
  QVERIFY(std::abs(t.shownSecondsLeft(QStringLiteral("ab_time_txt")) - t.serverSecondsLeft(kCycle)) <= 1);
  QCOMPARE(t.find(QStringLiteral("hist_crd0")).look(), 39);
  QCOMPARE(t.find(QStringLiteral("hist_side0")).look(), 2);
  QVERIFY(t.host->isShown(games::screens::ab));
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
}

QTEST_MAIN(TestAndarBaharRealClock)
#include "tst_andar_bahar_real_clock.moc"
