// Khelo Rashi on the real network stack against the stand-in: a whole draw period with a winning
// ticket, printed, claimed once, the second claim refused, balances the stand-in's; and a ticket
// cancelled with its receipt printed by the terminal.
#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"
#include "tests/support/terminal/every_game.h"
#include "shell/host/screens.h"
#include "tests/support/live/khelo_rashi_visit.h"

#include <QtTest>

using testsupport::LiveTerminal;
using testsupport::StandinProcess;

class TestKheloRashiStandin : public QObject {
  Q_OBJECT
 private slots:
  void winningDrawClaimedOnce();
  void cancelledTicketIsRefunded();
};

void TestKheloRashiStandin::winningDrawClaimedOnce() {
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin);
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  const QString failed = krvisit::playWinningDraw(t);
  QVERIFY2(failed.isEmpty(), qPrintable(failed));
  QVERIFY(t.stage.missingNames().isEmpty());
}

void TestKheloRashiStandin::cancelledTicketIsRefunded() {
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin);
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QVERIFY(t.alignServer(120, 2));
  QVERIFY(t.enterFromLobby(QStringLiteral("kheloRashi_icon"), games::screens::kr));
  const double start = t.host->state().game_balance;
  QVERIFY(t.press(QStringLiteral("kr_coin_50")) && t.press(QStringLiteral("kr_betpos9")));
  QVERIFY(t.press(QStringLiteral("kr_bet_btn")) && t.quiet());
  const QString id = QString::number(t.host->state().unique_id, 'f', 0);
  QCOMPARE(t.serverCredit(), start - 50);
  games::kheloRashi(*t.host)->kr_cancel_ticket_fn(id);
  QVERIFY(t.quiet());
  QCOMPARE(t.host->state().game_balance, start);
  QCOMPARE(t.serverCredit(), start);
  games::kheloRashi(*t.host)->kr_cancel_ticket_fn(id);  // a second time: refused
  QVERIFY(t.quiet());
  QCOMPARE(t.text(QStringLiteral("kr_info_txt")), QStringLiteral("Ticket Cancel failed."));
  QCOMPARE(t.serverCredit(), start);
}

QTEST_MAIN(TestKheloRashiStandin)
#include "tst_khelo_rashi_standin.moc"
