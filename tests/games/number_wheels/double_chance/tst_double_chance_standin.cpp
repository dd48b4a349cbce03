// Double Chance on the real network stack against the stand-in: a ticket of Andar, Bahar and
// number stakes bought with printing on, one whole draw period with its number fixed to win,
// the claim paid once and the second refused, and the terminal's balance the server's.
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
const QString kAccepted = QStringLiteral("Bet Accepted with id : ");

// A press held for a number of the game's 80 ms repeats.
bool hold(LiveTerminal& t, const QString& cell, int repeats) {
  if (!t.press(cell)) return false;
  if (!t.advance(80 * repeats)) return false;
  t.stage.deliverPointer(t.find(cell).node(), platform::Input::Release, {});
  return true;
}

}  // namespace

class TestDoubleChanceStandin : public QObject {
  Q_OBJECT
 private slots:
  void winningPeriodClaimedOnce();
};

void TestDoubleChanceStandin::winningPeriodClaimedOnce() {
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin);
  QVERIFY(t.alignServer(180, 2));  // a fresh period, so betting is open
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QVERIFY(t.enterFromLobby(QStringLiteral("Tamba_DoubleChance"), games::screens::doubles));
  const double start = t.host->state().game_balance;
  QCOMPARE(t.serverCredit(), start);
  QCOMPARE(t.text("double_balance_txt"), money(start));

  // Printing on, auto-claim off: the win waits for a claim.
  QCOMPARE(t.find("double_print_enable_btn").look(), 2);
  if (t.find("double_autoclaim_enable_btn").look() == 2) t.press("double_autoclaim_enable_btn");
  QCOMPARE(t.find("double_autoclaim_enable_btn").look(), 1);

  // 10 on number 42, 5 on Andar 2 and 5 on Bahar 4: all three win with 42 drawn.
  QVERIFY(t.click("double_fun_coin_10"));
  QVERIFY(hold(t, "point_42", 1));
  QVERIFY(t.click("double_fun_coin_5"));
  QVERIFY(hold(t, "Asingle_2", 1));
  QVERIFY(hold(t, "Bsingle_4", 1));
  QVERIFY(hold(t, "point_7", 1));
  QCOMPARE(t.text("double_total_bet_txt"), QStringLiteral("25"));
  QCOMPARE(t.text("double_balance_txt"), money(start - 25));
  QVERIFY(t.press("double_buy_btn"));
  QVERIFY(t.quiet());
  QVERIFY2(t.text("double_info_txt").startsWith(kAccepted), qPrintable(t.text("double_info_txt")));
  const QString id = t.text("double_info_txt").mid(kAccepted.size());
  QVERIFY(!id.isEmpty());
  QCOMPARE(t.serverCredit(), start - 25);

  // The print agent kept the ticket under its id, in its three sections.
  const QJsonArray printed = t.control(QStringLiteral("/print/tickets"), {}, false).array();
  QCOMPARE(printed.size(), 1);
  QCOMPARE(printed[0].toObject().value("code").toString(), id);
  const QString ticket = printed[0].toObject().value("content").toString();
  QVERIFY2(ticket.contains(QStringLiteral("GN  : DC")) && ticket.contains(QStringLiteral("\nA\n2         5")) &&
               ticket.contains(QStringLiteral("\nB\n4         5")) &&
               ticket.contains(QStringLiteral("\nD\n07        5        42       10")),
           qPrintable(ticket));

  // 42 drawn at double bonus: (5 x 10 + 5 x 10 + 10 x 100) x 2.
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", "30"}, {"number", 42}, {"multiplier", 2}}).isNull());
  const double won = 2200;
  for (int s = 0; s < 200 && !t.find("doublewin_popup").visible(); ++s) QVERIFY(t.run(1));
  QVERIFY(t.find("doublewin_popup").visible());
  QCOMPARE(t.find("doublewin_popup").child("win_txt").text(), QStringLiteral("2200"));
  QCOMPARE(t.text("double_hst_0"), QStringLiteral("42"));
  QCOMPARE(t.find("dhst_bns_0").look(), 2);
  QCOMPARE(t.find("point_42").look(), 3);
  QCOMPARE(t.host->state().game_balance, start - 25);  // not paid before the claim
  QCOMPARE(t.serverCredit(), start - 25);
  QVERIFY(t.find("point_0").wired(platform::Input::Press, "betting"));

  // The first claim pays, the second is refused with the server's text.
  QVERIFY(t.type("double_claim_txt", id));
  QVERIFY(t.press("double_claim_btn"));
  QVERIFY(t.quiet());
  QCOMPARE(t.text("double_info_txt"), QStringLiteral("Win points : 2200"));
  QCOMPARE(t.text("double_balance_txt"), money(start - 25 + won));
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);

  QVERIFY(t.type("double_claim_txt", id));
  QVERIFY(t.press("double_claim_btn"));
  QVERIFY(t.quiet());
  QCOMPARE(t.text("double_info_txt"), QStringLiteral("Ticket already claimed"));
  QVERIFY(t.host->isShown(games::screens::doubles));
  QCOMPARE(t.host->state().game_balance, start - 25 + won);
  QCOMPARE(t.serverCredit(), t.host->state().game_balance);
}

QTEST_MAIN(TestDoubleChanceStandin)
#include "tst_double_chance_standin.moc"
