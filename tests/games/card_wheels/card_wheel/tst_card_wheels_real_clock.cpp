// Jeeto Joker on the real clock against the stand-in, as a player meets it: signed in, the
// terminal sits at the lobby a while, then enters a few seconds before the draw, buys a ticket
// on the card the draw will bring, sees the win and claims it once. Virtual time cannot show a
// clock that falls behind while nothing runs, so this path runs in real time.
#include "games/card_wheels/card_wheel/card_wheel.h"
#include "shell/host/screens.h"
#include "tests/support/live/card_wheel_visit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

constexpr int kIdleMs = 8000;
constexpr int kLeftAtEntry = 16;

}  // namespace

class TestCardWheelsRealClock : public QObject {
  Q_OBJECT
 private slots:
  void drawAfterIdleAtLobby();
};

void TestCardWheelsRealClock::drawAfterIdleAtLobby() {
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin, LiveTerminal::Clock::Real);
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QTest::qWait(kIdleMs);  // the lobby with nothing scheduled

  games::CardWheel* game = games::findCardWheel(*t.host, QStringLiteral("joker"));
  QVERIFY(game);
  const games::CardWheelTable& table = game->table();
  const auto& n = table.names;
  const int cycle = table.period();
  QVERIFY(t.alignServer(cycle, cycle - kLeftAtEntry));
  QVERIFY(t.enterFromLobby(table.launch->icon, table.screen()));
  const double start = t.host->state().game_balance;

  // A ticket on the king of clubs, which the draw brings.
  if (t.find(n.autoClaimToggle).look() == 2) t.press(n.autoClaimToggle);
  QVERIFY(t.press(table.coinNames[3]));
  QVERIFY(t.press(table.cells[11].name));
  QVERIFY(t.press(n.buy));
  QVERIFY(t.quiet());
  const QString accepted = QStringLiteral("Your Bet has been Accepted. Id: ");
  QVERIFY2(t.text(n.info).startsWith(accepted), qPrintable(t.text(n.info)));
  const QString id = t.text(n.info).mid(accepted.size());
  QVERIFY(
      !t.control(QStringLiteral("/draw"), {{"game_id", table.gameId()}, {"number", 43}, {"multiplier", 1}}).isNull());

  // Each second until the draw the countdown shown is the server's seconds left.
  QString fault;
  const int compared = t.compareCountdown(n.timer, cycle, kLeftAtEntry, &fault);
  QVERIFY2(compared >= 0, qPrintable(fault));
  QVERIFY2(compared >= kLeftAtEntry - 6, qPrintable(QString::number(compared)));

  // The wheel lands on the king of clubs and the win shows; betting opens again.
  QTRY_VERIFY_WITH_TIMEOUT(t.find(n.popup).visible(), 30000);
  QCOMPARE(t.text(n.centre + ".winTxt"), QStringLiteral("KC"));
  const QString won = t.text(n.popup + ".win_txt");
  QCOMPARE(won, QStringLiteral("100"));
  QTRY_VERIFY_WITH_TIMEOUT(game->bettingOpen(), 5000);
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);

  QVERIFY(t.type(n.claimField, id));
  QVERIFY(t.press(n.claim));
  QVERIFY(t.quiet());
  QCOMPARE(t.text(n.info), QStringLiteral("Win points : 100"));
  QCOMPARE(t.host->state().game_balance, start - 10 + 100);
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
  QVERIFY(t.type(n.claimField, id));
  QVERIFY(t.press(n.claim));
  QVERIFY(t.quiet());
  QCOMPARE(t.text(n.info), QStringLiteral("Ticket already claimed"));
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
  QVERIFY(t.host->isShown(table.screen()));
}

QTEST_MAIN(TestCardWheelsRealClock)
#include "tst_card_wheels_real_clock.moc"
