// Andar Bahar on the real network stack against the stand-in: a ticket bought with printing on
// goes to a PDF whose barcode reads back as its id, the draw is fixed to win on Andar, the deal
// ends on the first card of the house card's rank, the claim pays once and the second is
// refused, and the terminal's balance is the server's at every step.
#include "games/andar_bahar/cards.h"
#include "tests/support/terminal/every_game.h"
#include "shell/host/screens.h"
#include "tests/support/live/live_terminal.h"
#include "tests/support/readback/pdf_readback.h"

#include <QDir>
#include <QJsonObject>
#include <QtTest>

using testsupport::LiveTerminal;
using testsupport::StandinProcess;

namespace {

QString money(double v) { return QString::number(v, 'f', 2); }
const QString kAccepted = QStringLiteral("Your Bet Accepted with id : ");

}  // namespace

class TestAndarBaharStandin : public QObject {
  Q_OBJECT
 private slots:
  void winningDrawPrintedAndClaimedOnce();
};

void TestAndarBaharStandin::winningDrawPrintedAndClaimedOnce() {
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin);
  QVERIFY(t.alignServer(90, 2));
  QVERIFY(t.signIn(QStringLiteral("demo"), QStringLiteral("demo123")));
  QVERIFY(t.enterFromLobby(QStringLiteral("andarBahar_Icon"), games::screens::ab));
  const double start = t.host->state().game_balance;
  QCOMPARE(t.serverCredit(), start);
  QCOMPARE(t.text("ab_Balance_txt"), money(start));
  QCOMPARE(t.text("ab_info_txt"), QStringLiteral("Place your bets"));

  // Printing on, auto-claim off: the win waits for a claim.
  QCOMPARE(t.find("ab_print_enable_btn").look(), 2);
  if (t.find("ab_autoclaim_enable_btn").look() == 2) t.press("ab_autoclaim_enable_btn");
  QVERIFY(t.press("ab_coin_10"));
  QVERIFY(t.press("ab_card1"));  // 10 on the ace: x12
  QVERIFY(t.press("ab_andar"));  // 10 on Andar: x1.95
  QVERIFY(t.press("ab_coin_5"));
  QVERIFY(t.press("ab_black"));  // 5 on black: loses to a heart
  QCOMPARE(t.text("ab_total_bet_txt"), QStringLiteral("25.00"));
  QVERIFY(t.press("ab_bet_btn"));
  QVERIFY(t.quiet());
  QVERIFY2(t.text("ab_info_txt").startsWith(kAccepted), qPrintable(t.text("ab_info_txt")));
  const QString id = t.text("ab_info_txt").mid(kAccepted.size());
  QCOMPARE(t.serverCredit(), start - 25);
  QCOMPARE(t.host->state().game_balance, start - 25);

  // The ticket went to the system print service: a PDF whose Code 128 is the id.
  const QStringList pdfs = QDir(t.printDir.path()).entryList({QStringLiteral("*.pdf")});
  QCOMPARE(pdfs.size(), 1);
  const QString pdf = QDir(t.printDir.path()).filePath(pdfs.first());
  const QStringList pngs = testsupport::pdfPages(pdf, t.printDir.path(), QStringLiteral("ticket"));
  QCOMPARE(pngs.size(), 1);
  QCOMPARE(testsupport::barcodeOn(pngs.first()), id);

  // The ace of hearts, won on Andar: 10 x 12 + 10 x 1.95.
  QVERIFY(!t.control(QStringLiteral("/draw"), {{"game_id", "94"}, {"number", 1}, {"multiplier", 1}}).isNull());
  const double won = 139.5;
  for (int s = 0; s < 120 && t.text("ab_total_win_txt") != money(won); ++s) QVERIFY(t.run(1));
  QCOMPARE(t.text("ab_total_win_txt"), money(won));
  QCOMPARE(t.find("house_card").look(), 1);
  QVERIFY(games::ranksMatch(t.find("andar_card").look(), 1));
  QVERIFY(t.find("ab_youwin").visible());
  QCOMPARE(t.host->state().game_balance, start - 25);  // not paid before the claim
  QCOMPARE(t.serverCredit(), start - 25);

  // The restart opens the next period; the history starts with this draw.
  for (int s = 0; s < 10 && t.text("ab_info_txt") != QLatin1String("Place your bets"); ++s) QVERIFY(t.run(1));
  QVERIFY(t.find("ab_card1").wired(platform::Input::Press, "betting"));
  QCOMPARE(t.find("hist_crd0").look(), 1);
  QCOMPARE(t.find("hist_side0").look(), 1);

  QVERIFY(t.type("ab_Claim_txt", id));
  QVERIFY(t.press("ab_claim_btn"));
  QVERIFY(t.quiet());
  QCOMPARE(t.text("ab_info_txt"), QStringLiteral("Win Added Successfully"));
  QCOMPARE(t.host->state().game_balance, start - 25 + won);
  QCOMPARE(t.serverCredit(), start - 25 + won);
  QCOMPARE(t.text("ab_Balance_txt"), money(start - 25 + won));

  QVERIFY(t.type("ab_Claim_txt", id));
  QVERIFY(t.press("ab_claim_btn"));
  QVERIFY(t.quiet());
  QCOMPARE(t.text("ab_info_txt"), QStringLiteral("Ticket already claimed"));
  QCOMPARE(t.host->state().game_balance, start - 25 + won);
  QCOMPARE(t.serverCredit(), start - 25 + won);
}

QTEST_MAIN(TestAndarBaharStandin)
#include "tst_andar_bahar_standin.moc"
