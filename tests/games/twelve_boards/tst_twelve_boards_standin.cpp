// Titli Sorat and Ping Pong on the real network stack against the stand-in: a ticket staked and
// bought with printing on, one whole draw with its symbol fixed to win, the claim paid once and
// the second refused, and the terminal's balance the server's at every step.
#include "tests/support/live/board_visit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using testsupport::BoardVisit;
using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

QString money(double v) { return QString::number(v, 'f', 2); }

}  // namespace

class TestTwelveBoardsStandin : public QObject {
  Q_OBJECT
 private slots:
  void winningDrawClaimedOnce_data();
  void winningDrawClaimedOnce();
};

void TestTwelveBoardsStandin::winningDrawClaimedOnce_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("code");
  QTest::newRow("titli sorat") << "100"
                               << "TS";
  QTest::newRow("ping pong") << "205"
                             << "PP";
  QTest::newRow("horse race") << "69"
                              << "HR";
}

void TestTwelveBoardsStandin::winningDrawClaimedOnce() {
  QFETCH(QString, id);
  QFETCH(QString, code);
  const BoardVisit v = testsupport::boardVisit(id);
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin);
  QVERIFY(t.alignServer(v.cycle, 2));  // a fresh period: betting is open
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QVERIFY(t.enterFromLobby(v.icon, v.screen));
  const double start = t.host->state().game_balance;
  QCOMPARE(t.serverCredit(), start);
  QCOMPARE(t.text(v.balance), money(start));

  // Printing on, auto-claim off: the win waits for a claim.
  QCOMPARE(t.find(v.printToggle).look(), 2);
  if (t.find(v.claimToggle).look() == 2) t.press(v.claimToggle);
  QVERIFY(t.click(v.coin.arg(10)));
  QVERIFY(t.press(v.pos(3)));
  QVERIFY(t.click(v.coin.arg(5)));
  QVERIFY(t.press(v.pos(7)));
  QCOMPARE(t.text(v.balance), money(start - 15));
  QVERIFY(t.press(v.buy));
  QVERIFY(t.quiet());
  const QString ticket = v.ticketId(t);
  QVERIFY2(!ticket.isEmpty(), qPrintable(t.text(v.strip)));
  QCOMPARE(t.text(v.pos(3) + "." + v.positionText), QString());
  QCOMPARE(t.serverCredit(), start - 15);

  // The print agent kept the ticket under its id.
  const QJsonArray printed = t.control(QStringLiteral("/print/tickets"), {}, false).array();
  QCOMPARE(printed.size(), 1);
  QCOMPARE(printed[0].toObject().value("code").toString(), ticket);
  const QString text = printed[0].toObject().value("content").toString();
  QVERIFY2(text.contains(QStringLiteral("GN  : ") + code), qPrintable(text));
  QVERIFY2(text.contains(QStringLiteral("****     10        /***      5")), qPrintable(text));

  // Position 4 (index 3) drawn at double: 10 on it wins 10 x 9 x 2.
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", id}, {"number", 3}, {"multiplier", 2}}).isNull());
  const double won = 180;
  const QString wonText = v.winText;
  for (int s = 0; s < 200 && t.text(wonText).isEmpty(); ++s) QVERIFY(t.run(1));
  QVERIFY2(t.text(wonText).endsWith(QStringLiteral("180")), qPrintable(t.text(wonText)));
  QCOMPARE(t.host->state().game_balance, start - 15);  // not paid before the claim
  // Horse Race keeps betting open through its race; the next period's history comes with it.
  for (int s = 0; s < 30 && !(v.bettingOpen(t) && t.find(v.history).look() == 4); ++s) QVERIFY(t.run(1));
  QVERIFY(v.bettingOpen(t));
  QCOMPARE(t.find(v.history).look(), 4);
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);

  // The first claim pays, the second is refused with the server's text.
  QVERIFY(t.type(v.claimField, ticket));
  QVERIFY(t.press(v.claimButton));
  QVERIFY(t.quiet());
  QCOMPARE(t.text(v.popupText), QStringLiteral("Win points : 180"));
  QCOMPARE(t.text(v.balance), money(start - 15 + won));
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);

  QVERIFY(t.type(v.claimField, ticket));
  QVERIFY(t.press(v.claimButton));
  QVERIFY(t.quiet());
  QCOMPARE(t.text(v.strip), QStringLiteral("Ticket already claimed"));
  QVERIFY(t.host->isShown(v.screen));
  QCOMPARE(t.host->state().game_balance, start - 15 + won);
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
}

QTEST_MAIN(TestTwelveBoardsStandin)
#include "tst_twelve_boards_standin.moc"
