// Every fault of the stand-in's Classic table and init call, injected into a live table on the
// real clock: each ends in its pop-up with the table shut, its socket gone at the stand-in and
// nothing sent after, and the pop-up leads to the login screen; the faults the table ignores
// (a message that is not JSON, an unknown one, a slow init reply) leave it playing.
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic.h"
#include "tests/support/terminal/every_game.h"
#include "shell/host/screens.h"
#include "tests/games/andar_bahar/andar_bahar_classic/classic_live.h"

#include <QtTest>

using testsupport::ClassicLive;
using testsupport::LiveTerminal;
using testsupport::StandinProcess;

class TestAndarBaharClassicFaults : public QObject {
  Q_OBJECT
 private slots:
  void faultsEndInTheirPopup_data();
  void faultsEndInTheirPopup();
  void silentServerShutsTheTable();
};

void TestAndarBaharClassicFaults::faultsEndInTheirPopup_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<QJsonObject>("initFault");  // armed before entering
  QTest::addColumn<QString>("popup");          // empty: the table plays on
  QTest::newRow("socket closed") << "close" << QJsonObject{} << "ab_network_error";
  QTest::newRow("bet_failed") << "bet_failed" << QJsonObject{} << "ab_network_error";
  QTest::newRow("wrong win") << "wrong_win" << QJsonObject{} << "ab_network_error";
  QTest::newRow("not JSON") << "garbage" << QJsonObject{} << "";
  QTest::newRow("unknown message") << "unknown" << QJsonObject{} << "";
  QTest::newRow("init refused") << "" << QJsonObject{{"kind", "refuse"}} << "ab_game_unavailable";
  QTest::newRow("init garbage") << "" << QJsonObject{{"kind", "garbage"}} << "ab_game_unavailable";
  QTest::newRow("init broken off") << "" << QJsonObject{{"kind", "drop"}} << "ab_network_error";
  QTest::newRow("init server error") << "" << QJsonObject{{"kind", "status"}, {"status", 503}} << "ab_network_error";
  QTest::newRow("init slow") << "" << QJsonObject{{"kind", "delay"}, {"ms", 1500}} << "";
  QTest::newRow("init too slow") << "" << QJsonObject{{"kind", "delay"}, {"ms", 12000}} << "ab_network_error";
}

void TestAndarBaharClassicFaults::faultsEndInTheirPopup() {
  QFETCH(QString, fault);
  QFETCH(QJsonObject, initFault);
  QFETCH(QString, popup);
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin, LiveTerminal::Clock::Real);
  ClassicLive c(t);
  QVERIFY(c.setTable(10, 3000));
  // A round 1 that wins on its first card (Bahar), so a win comes in the first deal.
  QVERIFY(c.nextDeck(1, {14, 2, 3, 4, 5}));
  if (!initFault.isEmpty()) {
    QVERIFY(t.signIn("demo", "demo123"));
    initFault.insert("call", "classic_init");
    QVERIFY(!t.control("/fault", initFault).isNull());
    QVERIFY(c.startNow());
    QVERIFY(t.click("AB_Prime_icon"));
    QVERIFY(t.host->isShown(games::screens::abc));
  } else {
    QVERIFY(c.signInAndSit());
    QVERIFY(c.stake("Bahar", 10));
    QVERIFY(c.fault(fault));
  }
  if (popup.isEmpty()) {
    // Still a table: the deal comes, the win shows, the next game opens.
    QVERIFY(c.waitFor([&] { return c.bettingOpen(1); }, 20));
    if (fault.isEmpty()) return;
    QVERIFY(c.waitFor([&] { return t.find("ab_youwin").visible(); }, 20));
    QVERIFY(!c.table->shut());
    // The win asked the balance as it showed; the table plays on meanwhile and may open the next
    // game before the reply is in (a loaded machine), which stakes nothing.
    QVERIFY(c.waitFor([&] { return t.http.inFlight() == 0; }, 10));
    QVERIFY(!c.table->shut());
    QCOMPARE(t.serverCredit(), t.host->state().game_balance);
    return;
  }
  QVERIFY(c.waitFor([&] { return t.find(popup).visible(); }, 25));
  QVERIFY(c.table->shut());
  QVERIFY(c.nothingRuns());
  const int sent = t.http.sent();
  const QString timer = t.text("Txt_Timer");
  QTest::qWait(2500);
  QCOMPARE(t.http.sent(), sent);
  QCOMPARE(t.text("Txt_Timer"), timer);
  QCOMPARE(c.table->table().flyingCards(), 0);
  QVERIFY(t.press(popup));
  QVERIFY(t.host->isShown(shell::screens::login));
}

void TestAndarBaharClassicFaults::silentServerShutsTheTable() {
  StandinProcess standin;
  QString error;
  QVERIFY2(standin.start(&error), qPrintable(error));
  LiveTerminal t(standin, LiveTerminal::Clock::Real);
  ClassicLive c(t);
  QVERIFY(c.setTable(8, 3000));
  QVERIFY(c.signInAndSit());
  QVERIFY(c.fault("silent"));
  // The socket stays open and says nothing: well past the phase, the table gives up.
  const int bound = static_cast<int>(games::AndarBaharClassic::silenceLimitMs(8) / 1000);
  QVERIFY(c.waitFor([&] { return c.table->state().abc_time_completed; }, 10));
  QVERIFY(!t.find("ab_network_error").visible());
  QVERIFY(c.waitFor([&] { return t.find("ab_network_error").visible(); }, bound + 10));
  QVERIFY(c.nothingRuns());
  QVERIFY(t.press("ab_network_error"));
  QVERIFY(t.host->isShown(shell::screens::login));
}

QTEST_MAIN(TestAndarBaharClassicFaults)
#include "tst_andar_bahar_classic_faults.moc"
