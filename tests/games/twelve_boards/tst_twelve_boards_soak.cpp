// Many draw periods of random play against the stand-in on virtual time and its held clock: stakes, tickets bought
// or sent by themselves, claims, leaving and coming back, and faults injected at random on the
// game's calls. After every period the game's handlers have done nothing off its screen and the
// terminal's balance is the server's.
#include "tests/support/live/board_visit.h"
#include "tests/support/soak/soak_seed.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

using testsupport::BoardVisit;
using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

constexpr int kPeriods = 6;

// A name of this game's screen looked up while another screen was shown.
int offScreenLookups(LiveTerminal& t, const BoardVisit& v) {
  int n = 0;
  for (const QString& name : t.stage.missingNames())
    if (name.startsWith(v.position.left(3)) || name.contains(v.coin.left(4)) || name == v.clock || name == v.balance ||
        name.startsWith(v.strip.section('.', 0, 0)))
      ++n;
  return n;
}

}  // namespace

class TestTwelveBoardsSoak : public QObject {
  Q_OBJECT
 private slots:
  void randomPlay_data();
  void randomPlay();
};

void TestTwelveBoardsSoak::randomPlay_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<quint32>("seed");
  QTest::newRow("titli sorat") << "100" << 11u;
  QTest::newRow("ping pong") << "205" << 29u;
  QTest::newRow("horse race") << "69" << 47u;
}

void TestTwelveBoardsSoak::randomPlay() {
  QFETCH(QString, id);
  QFETCH(quint32, seed);
  const BoardVisit v = testsupport::boardVisit(id);
  const testsupport::SoakSeed soak("BOARDS_SOAK_SEED", seed);
  QRandomGenerator rnd(soak.value());
  StandinProcess standin(soak.standinArguments());
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin);
  QVERIFY(t.alignServer(v.cycle, 2));
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  const QStringList calls{"bet", "win", "take", "time", "start"};
  const QStringList kinds{"drop", "garbage", "wait", "delay", "status"};
  QStringList tickets;
  const QList<int> coins = id == "69" ? QList<int>{5, 10, 50, 100} : QList<int>{5, 10, 20, 50};

  for (int period = 0; period < kPeriods; ++period) {
    if (!t.host->isShown(v.screen)) {
      QVERIFY(t.host->isShown(QStringLiteral("lobby")) || t.host->isShown(QStringLiteral("login")));
      if (t.host->isShown(QStringLiteral("login")))
        QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
      QVERIFY(t.run(2));  // the lobby's balance, then in again
      const int before = offScreenLookups(t, v);
      QVERIFY(t.run(3));
      QCOMPARE(offScreenLookups(t, v), before);
      // Wins paid at the server by auto-claim while the lobby stood: the lobby's next showing
      // takes them, as a player coming back to it sees.
      t.host->show(QStringLiteral("lobby"));
      QVERIFY(t.quiet());
      const std::optional<double> credit = t.serverCredit();
      QVERIFY2(credit, qPrintable(t.host->shown()));
      QCOMPARE(*credit, t.host->state().game_balance);
      // A fault armed for the game's own restart, which the player's leaving left unused, must not
      // meet the way back in: that start request is the launcher's, whose failures keep the
      // player in the lobby (tested with the launchers).
      QVERIFY(!t.control(QStringLiteral("/fault"), {{"call", "start"}, {"kind", "delay"}, {"count", 0}}).isNull());
      QVERIFY(t.enterFromLobby(v.icon, v.screen));
    }
    if (rnd.bounded(3) == 0) {
      QJsonObject fault{{"call", calls.at(rnd.bounded(calls.size()))},
                        {"kind", kinds.at(rnd.bounded(kinds.size()))},
                        {"ms", 1500},
                        {"status", 500},
                        {"count", 1}};
      QVERIFY(!t.control(QStringLiteral("/fault"), fault).isNull());
    }
    // A period of play, a second at a time.
    for (int s = 0; s < v.cycle + 20 && t.host->isShown(v.screen); ++s) {
      if (v.bettingOpen(t)) {
        switch (rnd.bounded(12)) {
          case 0:
          case 1:
            t.click(v.coin.arg(coins.at(rnd.bounded(4))));
            t.press(v.pos(rnd.bounded(12)));
            break;
          case 2:
            t.press(v.buy);
            break;
          case 3:
            t.press(v.printToggle);
            break;
          case 4:
            if (!tickets.isEmpty()) {
              t.type(v.claimField, tickets.at(rnd.bounded(tickets.size())));
              t.press(v.claimButton);
            }
            break;
          case 5:
            if (rnd.bounded(8) == 0) t.press(v.close);
            break;
          default:
            break;
        }
        QVERIFY(t.quiet());
        if (!t.host->isShown(v.screen)) break;
        if (const QString ticket = v.ticketId(t); !ticket.isEmpty() && !tickets.contains(ticket)) tickets << ticket;
      }
      QVERIFY(t.run(1));
    }
    // Off the screen or in a fresh period with an empty board: the balance is the server's.
    if (t.host->isShown(v.screen)) {
      for (int s = 0; s < 40 && !v.bettingOpen(t); ++s) QVERIFY(t.run(1));
      if (!t.host->isShown(v.screen)) continue;
      bool empty = true;
      for (int i = 0; i < 12; ++i) empty = empty && t.text(v.pos(i) + "." + v.positionText).isEmpty();
      if (empty && t.quiet()) QCOMPARE(t.serverCredit(), t.host->state().game_balance);
    } else {
      const int before = offScreenLookups(t, v);
      QVERIFY(t.run(15));  // whatever the game had pending falls due now
      QCOMPARE(offScreenLookups(t, v), before);
    }
  }
  QVERIFY2(offScreenLookups(t, v) == 0, qPrintable(QStringList(t.stage.missingNames().values()).join(", ")));
  qInfo("%d tickets", int(tickets.size()));
}

QTEST_MAIN(TestTwelveBoardsSoak)
#include "tst_twelve_boards_soak.moc"
