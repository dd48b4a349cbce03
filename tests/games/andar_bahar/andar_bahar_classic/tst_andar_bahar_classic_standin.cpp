// The Classic table on the real terminal against the stand-in's live table, on the real clock over
// the real socket (under TLS with a certificate the test trusts when built so): two whole games,
// each a round 1 without the match and a round 2 that wins, with the balance the server's after
// every deal.
#include "platform/net/tls_trust.h"
#include "shell/host/screens.h"
#include "tests/games/andar_bahar/andar_bahar_classic/classic_live.h"
#include "tests/support/tls/self_signed_certificate.h"

#include <QtTest>

using testsupport::ClassicLive;
using testsupport::LiveTerminal;
using testsupport::SelfSignedCertificate;
using testsupport::StandinProcess;

namespace {

QString money(double v) { return QString::number(v, 'f', 2); }

#ifdef CLASSIC_TLS
constexpr bool kTls = true;
#else
constexpr bool kTls = false;
#endif

}  // namespace

class TestAndarBaharClassicStandin : public QObject {
  Q_OBJECT
 private slots:
  void twoGamesEachWonInRoundTwo();
};

void TestAndarBaharClassicStandin::twoGamesEachWonInRoundTwo() {
  SelfSignedCertificate certificate;
  QStringList tlsArguments;
  QString error;
  if (kTls) {
    QVERIFY2(certificate.make(&error), qPrintable(error));
    QVERIFY2(platform::trustCertificates(certificate.certificateFile(), &error), qPrintable(error));
    tlsArguments = {QStringLiteral("--classic-tls-cert"), certificate.certificateFile(),
                    QStringLiteral("--classic-tls-key"), certificate.keyFile()};
  }
  StandinProcess standin(tlsArguments);
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin, LiveTerminal::Clock::Real);
  if (kTls) t.settings.set("classic-server", standin.classicInitUrl(true).toString(QUrl::RemovePath));
  ClassicLive c(t);
  QVERIFY(c.setTable(12, 3500));
  // Game 1: the ace of hearts; round 1 deals 2 to 6, round 2 matches on its third card (Bahar).
  QVERIFY(c.nextDeck(1, {2, 3, 4, 5, 6, 7, 8, 14}));
  QVERIFY(c.signInAndSit());
  QCOMPARE(t.host->state().uid + 500000, c.table->classicUserId());
  const double start = t.host->state().game_balance;
  QCOMPARE(t.serverCredit(), start);
  // Game 2: the king of hearts; round 2 matches on its second card (Andar).
  QVERIFY(c.nextDeck(13, {2, 3, 4, 5, 6, 7, 26}));

  struct Game {
    int home;
    QList<std::pair<QString, int>> round1, round2;
    double won;
    QString side;
  };
  const Game games[] = {
      {1, {{"Andar", 10}, {"Bahar", 5}}, {{"Bet_Round2.Bahar", 50}}, 2 * (5 + 50), "Bahar"},
      {13, {{"Andar", 100}}, {{"Bet_Round2.Andar", 10}}, 2 * (100 + 10), "Andar"},
  };
  double expected = start;
  for (const Game& g : games) {
    QVERIFY(c.waitFor([&] { return c.bettingOpen(1) && c.table->state().Home_Card == g.home; }, 40));
    for (const auto& [box, coin] : g.round1) {
      QVERIFY(c.stake(box, coin));
      expected -= coin;
    }
    QCOMPARE(t.host->state().game_balance, expected);
    // Five cards, no match: the settled balance, then round 2.
    QVERIFY(c.waitFor([&] { return c.table->state().dealing; }, 20));
    QVERIFY(c.waitFor([&] { return c.bettingOpen(2); }, 20));
    QVERIFY(t.quiet());
    QCOMPARE(t.serverCredit(), t.host->state().game_balance);
    QCOMPARE(t.host->state().game_balance, expected);
    QCOMPARE(t.find("bahar_card").look(), 6);
    QCOMPARE(t.find("andar_card").look(), 5);
    for (const auto& [box, coin] : g.round2) {
      QVERIFY(c.stake(box, coin));
      expected -= coin;
    }
    // The match, the win counted up, and the server's balance after it.
    QVERIFY(c.waitFor([&] { return t.find("ab_youwin").visible(); }, 30));
    QVERIFY(c.waitFor([&] { return t.text("Txt_Total_Win") == money(g.won); }, 5));
    QVERIFY(t.find(g.side + ".big_glow").look() > 1);
    QCOMPARE(t.find(g.side == "Bahar" ? "bahar_card" : "andar_card").look() % 13, g.home % 13);
    // The win asked the balance as it showed; the next game may open before the reply is in.
    QVERIFY(c.waitFor([&] { return t.http.inFlight() == 0; }, 10));
    expected += g.won;
    QCOMPARE(t.host->state().game_balance, expected);
    QCOMPARE(t.serverCredit(), expected);
    QCOMPARE(t.text("Txt_Balance1"), money(expected));
  }
  QCOMPARE(c.tableState().value("games_played").toInt() >= 2, true);
  // Left in the next game's round 1: the lobby's balance is the table's.
  QVERIFY(c.waitFor([&] { return c.bettingOpen(1); }, 30));
  QVERIFY(t.press("abc_Clos_btn"));
  QVERIFY(t.host->isShown(shell::screens::lobby));
  QVERIFY(t.quiet());
  QVERIFY(c.nothingRuns());
  QCOMPARE(t.host->state().game_balance, expected);
}

QTEST_MAIN(TestAndarBaharClassicStandin)
#include "tst_andar_bahar_classic_standin.moc"
