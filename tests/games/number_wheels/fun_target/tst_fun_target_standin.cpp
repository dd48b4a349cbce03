// Fun Target on the real network stack against the stand-in: a ticket staked and bought with
// printing on, one whole draw period with its number fixed to win, the claim paid once and the
// second refused, and the terminal's balance the server's at every step.
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/live/live_terminal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

QString money(double v) { return QString::number(v, 'f', 2); }

const QString kAccepted = QStringLiteral("BET ACCEPTED WITH ID: ");

}  // namespace

class TestFunTargetStandin : public QObject {
  Q_OBJECT
 private slots:
  void winningPeriodClaimedOnce();
};

void TestFunTargetStandin::winningPeriodClaimedOnce() {
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin);
  QVERIFY(t.alignServer(180, 2));  // a fresh period, so betting is open
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QVERIFY(t.enterFromLobby(QStringLiteral("funtarget_icon"), games::screens::fortune));
  const double start = t.host->state().game_balance;
  QCOMPARE(t.serverCredit(), start);
  QCOMPARE(t.text("balance_txt"), money(start));

  // Printing on, auto-claim off: the win waits for a claim.
  QCOMPARE(t.find("fortune_print_enable_btn").look(), 2);
  if (t.find("fortune_claim_enable_btn").look() == 2) t.press("fortune_claim_enable_btn");
  QCOMPARE(t.find("fortune_claim_enable_btn").look(), 1);

  QVERIFY(t.click("fortune_coin_10"));
  QVERIFY(t.press("fortune_bet3"));
  QVERIFY(t.click("fortune_coin_5"));
  QVERIFY(t.press("fortune_bet7"));
  QCOMPARE(t.text("fortune_total_bet"), QStringLiteral("15.00"));
  QCOMPARE(t.text("balance_txt"), money(start - 15));
  QVERIFY(t.click("fortune_bet_btn"));
  QVERIFY(t.quiet());
  QVERIFY2(t.text("txt_id").startsWith(kAccepted), qPrintable(t.text("txt_id")));
  const QString id = t.text("txt_id").mid(kAccepted.size());
  QVERIFY(!id.isEmpty());
  QCOMPARE(t.text("fortune_bet3.bet_txt"), QString());
  QCOMPARE(t.serverCredit(), start - 15);

  // The print agent kept the ticket under its id.
  const QJsonArray printed = t.control(QStringLiteral("/print/tickets"), {}, false).array();
  QCOMPARE(printed.size(), 1);
  QCOMPARE(printed[0].toObject().value("code").toString(), id);
  const QString ticket = printed[0].toObject().value("content").toString();
  QVERIFY2(ticket.contains(QStringLiteral("GN : FT")), qPrintable(ticket));

  // The period runs out with 3 drawn at double bonus: 10 on 3 wins 10 x 9 x 2.
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", "118"}, {"number", 3}, {"multiplier", 2}}).isNull());
  const double won = 180;
  for (int s = 0; s < 200 && !t.find("fortune_win_popup").visible(); ++s) QVERIFY(t.run(1));
  QVERIFY(t.find("fortune_win_popup").visible());
  QCOMPARE(t.text("win_txt"), QStringLiteral("180"));
  QCOMPARE(t.text("hst_0"), QStringLiteral("3"));
  QCOMPARE(t.text("hst_bns_0"), QStringLiteral("2X"));
  QCOMPARE(t.host->state().game_balance, start - 15);  // not paid before the claim
  QVERIFY(t.run(5));
  QVERIFY(!t.find("fortune_win_popup").visible());
  QVERIFY(t.find("fortune_bet0").wired(platform::Input::Press, "betting"));

  // The first claim pays, the second is refused with the server's text.
  QVERIFY(t.type("fortune_claim_txt", id));
  QVERIFY(t.press("fortune_claim_btn"));
  QVERIFY(t.quiet());
  QCOMPARE(t.text("txt_msg"), QStringLiteral("Win points : 180"));
  QCOMPARE(t.text("balance_txt"), money(start - 15 + won));
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);

  QVERIFY(t.type("fortune_claim_txt", id));
  QVERIFY(t.press("fortune_claim_btn"));
  QVERIFY(t.quiet());
  QCOMPARE(t.text("txt_msg"), QStringLiteral("Ticket already claimed"));
  QVERIFY(t.host->isShown(games::screens::fortune));
  QCOMPARE(t.host->state().game_balance, start - 15 + won);
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
}

QTEST_MAIN(TestFunTargetStandin)
#include "tst_fun_target_standin.moc"
