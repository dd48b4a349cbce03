// Titli Sorat and Ping Pong on the real clock against the stand-in, as a player meets them:
// signed in, the terminal sits at the lobby a while, then enters a few seconds before the draw.
// The countdown shown is the server's, the draw lands on the symbol drawn, and betting opens
// again for the next period. Virtual time cannot show a clock that falls behind while nothing
// runs, so this path runs in real time.
#include "tests/support/live/board_visit.h"

#include <QJsonObject>
#include <QtTest>

using testsupport::BoardVisit;
using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

constexpr int kIdleMs = 8000;
constexpr int kLeftAtEntry = 14;

}  // namespace

class TestTwelveBoardsRealClock : public QObject {
  Q_OBJECT
 private slots:
  void drawAfterIdleAtLobby_data();
  void drawAfterIdleAtLobby();
};

void TestTwelveBoardsRealClock::drawAfterIdleAtLobby_data() {
  QTest::addColumn<QString>("id");
  QTest::newRow("titli sorat") << "100";
  QTest::newRow("ping pong") << "205";
}

void TestTwelveBoardsRealClock::drawAfterIdleAtLobby() {
  QFETCH(QString, id);
  const BoardVisit v = testsupport::boardVisit(id);
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin, LiveTerminal::Clock::Real);
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QTest::qWait(kIdleMs);  // the lobby with nothing scheduled

  QVERIFY(t.alignServer(v.cycle, v.cycle - kLeftAtEntry));
  QVERIFY(t.enterFromLobby(v.icon, v.screen));
  // Drawn: a symbol the history does not already start with, so the landing is this draw's.
  const int drawn = t.find(v.history).look() % 11 + 1;
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", id}, {"number", drawn}}).isNull());

  // Each second until the draw the countdown shown is the server's seconds left.
  QString fault;
  const int compared = t.compareCountdown(v.clock, v.cycle, kLeftAtEntry, &fault);
  QVERIFY2(compared >= 0, qPrintable(fault));
  QVERIFY2(compared >= kLeftAtEntry - 4, qPrintable(QString::number(compared)));

  // The show lands on the drawn symbol, the strip takes it first, and betting opens again.
  QTRY_VERIFY_WITH_TIMEOUT(t.find(v.history).look() == drawn + 1, 40000);
  QVERIFY(t.host->isShown(v.screen));
  QTRY_VERIFY_WITH_TIMEOUT(v.bettingOpen(t), 20000);
  QVERIFY(t.host->isShown(v.screen));
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
}

QTEST_MAIN(TestTwelveBoardsRealClock)
#include "tst_twelve_boards_real_clock.moc"
