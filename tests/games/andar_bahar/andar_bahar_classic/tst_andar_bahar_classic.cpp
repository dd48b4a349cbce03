// The Classic table on the test terminal: entry and its two connections, the handshake in either
// order, the countdown's marks, the stake rule, Clear and Double, the deal of a round that does
// not win and of one that does, the win check, round 2 on a fresh join, every failure to its
// pop-up, leaving, and the faults of a careless table (the uid replaced, a late init reply, a
// connection made after the table shut, a silent server, values out of range).
#include "games/andar_bahar/andar_bahar_classic/andar_bahar_classic_design.h"
#include "tests/support/terminal/every_game.h"
#include "games/andar_bahar/cards.h"
#include "platform/trace/trace.h"
#include "shell/host/screens.h"
#include "tests/games/andar_bahar/andar_bahar_classic/classic_fixture.h"

#include <QDir>
#include <QJsonDocument>
#include <QtTest>

using games::AndarBaharClassic;
using testsupport::ClassicTable;
using testsupport::dealMessage;
using testsupport::phaseMessage;
namespace screens = shell::screens;

namespace {

// Lives at file scope because the trace sink is a plain function that carries no state of its own.
// It keeps its lines between tests, so a test that reads it clears it first.
QStringList traced;
void collect(const QString& line) { traced << line; }

// The looks the two side cards show after each landed card.
QStringList landings(ClassicTable& c, int cards) {
  // Moves the clock 400 ms for each card, the time one card takes, and notes both sides as
  // "andar/bahar" with 0 for a hidden card. "3/2" means that Andar shows card 3 and Bahar card 2.
  // The caller's clock has moved on by cards × 400 ms afterwards.
  QStringList out;
  for (int i = 0; i < cards; ++i) {
    c.t.advance(400);
    out << QStringLiteral("%1/%2")
               .arg(c.t.find("andar_card").visible() ? c.t.find("andar_card").look() : 0)
               .arg(c.t.find("bahar_card").visible() ? c.t.find("bahar_card").look() : 0);
  }
  return out;
}

}  // namespace

// Each test builds its own terminal, so none relies on what another left behind. A slot ending in
// _data supplies the rows for the test of the same name, which Qt then runs once per row.
class TestAndarBaharClassic : public QObject {
  Q_OBJECT
 private slots:
  void entrySetsUpAndOpensBothConnections_data();
  void entrySetsUpAndOpensBothConnections();
  void classicPortSetting();
  void firstInitialStartAndTheTerminalsUid();
  void handshakeInEitherOrder_data();
  void handshakeInEitherOrder();
  void countdownMarks();
  void betValuesWithZerosForAnUnstakedRound();
  void stakeRule_data();
  void stakeRule();
  void roundTwoLimitThroughThePanel();
  void doubleAndClear();
  void chipLooks_data();
  void chipLooks();
  void insufficientPopupRunsAndHides();
  void nonWinningRoundDealsFiveFromBahar();
  void winningRound_data();
  void winningRound();
  void dealWaitsForTheCountdownEnd();
  void startGameDuringADealIgnored();
  void winCheck_data();
  void winCheck();
  void roundTwoOnAFreshJoin();
  void failuresEndInTheirPopup_data();
  void failuresEndInTheirPopup();
  void shutWhileConnectingNeverSendsTheToken();
  void lateInitReplyAfterShutDropped();
  void initReplyDuringAnOpenPhaseTakesOnlyTheBalance();
  void staleDealFlagClearedByANewCountdown();
  void boundedMessages_data();
  void boundedMessages();
  void shortPhasesEndBounded_data();
  void shortPhasesEndBounded();
  void winningDealWithoutAMatchEnds();
  void silentServerShutsTheTable_data();
  void silentServerShutsTheTable();
  void closeButtonsOnlyAtEntryAndRoundOne();
  void enteringTwiceStartsTheSame();
  void tokenNeverTraced();
  void everyStateDraws();
};

void TestAndarBaharClassic::entrySetsUpAndOpensBothConnections_data() {
  QTest::addColumn<QString>("setting");
  QTest::addColumn<QString>("init");
  QTest::addColumn<QString>("host");
  QTest::addColumn<bool>("tls");
  QTest::newRow("host") << "classic.test"
                        << "http://classic.test/api/init"
                        << "classic.test" << false;
  QTest::newRow("http") << "http://10.0.0.9:8081/"
                        << "http://10.0.0.9:8081/api/init"
                        << "10.0.0.9" << false;
  QTest::newRow("https") << "https://classic.test:8443"
                         << "https://classic.test:8443/api/init"
                         << "classic.test" << true;
}

void TestAndarBaharClassic::entrySetsUpAndOpensBothConnections() {
  QFETCH(QString, setting);
  QFETCH(QString, init);
  QFETCH(QString, host);
  QFETCH(bool, tls);
  ClassicTable c;
  c.t.state().server_ip = setting;
  // Counted before the entry and compared after it, so a "start" request made earlier does not
  // matter and one made by the entry itself would show.
  const auto starts = c.t.http.indexesOf("start").size();
  c.enter();
  QVERIFY(c.t.host->isShown(games::screens::abc));
  QCOMPARE(c.t.http.indexesOf("start").size(), starts);
  QVERIFY(c.initRequest() >= 0);
  const auto& r = c.t.http.requests().at(c.initRequest());
  // The address is compared without its query, and the token is then checked decoded. Its
  // ampersand is the point: sent unescaped, it would end the value after "tok" and start a new
  // parameter.
  QCOMPARE(r.url.toString(QUrl::RemoveQuery), init);
  QCOMPARE(r.queryItems.queryItemValue("api_token", QUrl::FullyDecoded), QStringLiteral("tok&en"));
  QCOMPARE(r.field("uid"), QStringLiteral("42"));
  QCOMPARE(r.field("game_id"), QStringLiteral("78"));
  QCOMPARE(c.t.tableSockets.size(), 1);
  QCOMPARE(c.socket().host(), host);
  QCOMPARE(c.socket().port(), quint16(1947));
  QCOMPARE(c.t.tableSocketTls.last(), tls);
  QCOMPARE(c.text("Txt_Player"), QStringLiteral("Welcome, player1"));
  QCOMPARE(c.text("Txt_Balance1"), QStringLiteral("1000.00"));
  QCOMPARE(c.text("Txt_Balance2"), QStringLiteral("1000.00"));
  QCOMPARE(c.text("Txt_Total_Bet"), QStringLiteral("0.00"));
  QCOMPARE(c.text("Txt_Total_Win"), QStringLiteral("0.00"));
  QCOMPARE(c.text("Txt_Timer"), QString());
  QCOMPARE(c.text("Bet_Round1.Top.Head"), QStringLiteral("ROUND 1 (5 cards)"));
  QCOMPARE(c.text("Bet_Round2.Top.Head"), QStringLiteral("ROUND 2 (Remaining)"));
  for (const char* hidden :
       {"insufficient_balance", "ab_game_unavailable", "ab_network_error", "ab_youwin", "house_card", "andar_card",
        "bahar_card", "hist_crd0", "hist_crd4", "History_Glow", "Btn_Clear", "Btn_Double"})
    QVERIFY2(!c.t.find(hidden).visible(), hidden);
  QCOMPARE(c.t.find("ab_coin_5").look(), 5);
  QCOMPARE(c.t.find("Btn_Music").look(), 1);
  // With no init reply and no phase message yet, the boxes take no stakes, but the close button
  // already works so that a player can leave while waiting.
  QVERIFY(!c.bettingOpen());
  QVERIFY(c.t.find("abc_Clos_btn").wired(platform::Input::Press, "close"));
}

void TestAndarBaharClassic::classicPortSetting() {
  testsupport::TestTerminal t;
  t.settings.set("classic-server", "https://classic.test:8443");
  t.settings.set("classic-port", "18250");
  // Showing the login screen is what reads the settings into the state, so it is shown again after
  // each change.
  t.host->show(screens::login);
  QCOMPARE(t.state().server_ip, QStringLiteral("https://classic.test:8443"));
  QCOMPARE(t.state().andar_bahar_classic_server_port, 18250.0);
  // 99999 is above 65535, the highest port there is. The result is the default 1947, neither a
  // clamped value nor the 18250 read before.
  t.settings.set("classic-port", "99999");
  t.host->show(screens::login);
  QCOMPARE(t.state().andar_bahar_classic_server_port, 1947.0);
}

void TestAndarBaharClassic::firstInitialStartAndTheTerminalsUid() {
  ClassicTable c;
  c.enter();
  c.connect();  // before the init reply: the values from before it
  const auto first = c.sent("Initial_start");
  QCOMPARE(first.size(), 1);
  QCOMPARE(first[0].value("user_id").toDouble(), 42.0);
  QCOMPARE(first[0].value("current_balance").toDouble(), 1000.0);
  QCOMPARE(first[0].value("api").toString(), QStringLiteral("tok&en"));
  QCOMPARE(first[0].value("agent_id").toString(), QStringLiteral("agent7"));
  QCOMPARE(first[0].value("stock_id").toString(), QStringLiteral("stock9"));
  QCOMPARE(first[0].value("dev").toString(), QStringLiteral("2"));
  // The reply's user id, 500042, differs from the login's 42 so that a mix-up would show: it is
  // kept in classicUserId and must not replace the terminal's uid.
  QVERIFY(c.answerInit(950, 7001, 500042));
  QCOMPARE(c.text("Txt_Balance1"), QStringLiteral("950.00"));
  QCOMPARE(c.table->uniqid(), 7001.0);
  QCOMPARE(c.table->classicUserId(), 500042.0);
  // The terminal's uid stays the login's: other games and the next init go out under it.
  QCOMPARE(c.t.state().uid, 42.0);
  // A win round of 2 makes round 1 a round without a winner. Its five cards take 2000 ms, after
  // which the table sends a second init request, and that one is checked for the uid as well.
  c.deliver(phaseMessage(1, 2, 1));
  c.runOut();
  c.deliver(dealMessage({2, 3, 4, 5, 6}, 1, 0));
  c.t.advance(2500);
  QCOMPARE(c.t.http.requests().at(c.initRequest()).field("uid"), QStringLiteral("42"));
}

void TestAndarBaharClassic::handshakeInEitherOrder_data() {
  QTest::addColumn<bool>("initFirst");
  QTest::addColumn<int>("time");
  QTest::addColumn<int>("ticksBeforeInit");
  QTest::addColumn<bool>("opens");
  QTest::addColumn<bool>("inProgress");
  // The rows find the edge between 6 and 5 seconds left. A reply after 14 of 20 ticks leaves 6 and
  // still opens betting; one after 3 of 8 ticks leaves 5 and does not, though the countdown runs
  // on. When the reply is there first and 5 seconds or no time arrive, the table shows the game in
  // progress and starts no countdown.
  QTest::newRow("init, then 20 left") << true << 20 << 0 << true << false;
  QTest::newRow("20 left, then init") << false << 20 << 0 << true << false;
  QTest::newRow("20 left, init at 6") << false << 20 << 14 << true << false;
  QTest::newRow("8 left, init at 5") << false << 8 << 3 << false << false;
  QTest::newRow("init, then 6 left") << true << 6 << 0 << true << false;
  QTest::newRow("init, then 5 left") << true << 5 << 0 << false << true;
  QTest::newRow("no time") << true << -1 << 0 << false << true;
}

void TestAndarBaharClassic::handshakeInEitherOrder() {
  QFETCH(bool, initFirst);
  QFETCH(int, time);
  QFETCH(int, ticksBeforeInit);
  QFETCH(bool, opens);
  QFETCH(bool, inProgress);
  ClassicTable c;
  c.enter();
  c.connect();
  if (initFirst) c.answerInit();
  QJsonObject state = phaseMessage(1, 1, 14, time);
  // phaseMessage would turn the negative time into a "Start_game", so the message without a time
  // is built by hand.
  if (time < 0) state = QJsonObject{{"message", "Initial_start"}};
  c.deliver(state);
  c.tick(ticksBeforeInit);
  if (!initFirst) c.answerInit();
  QCOMPARE(c.bettingOpen(), opens);
  QCOMPARE(c.t.find("abc_gamein_Progress").visible(), inProgress);
  QCOMPARE(c.table->countdownRunning(), !inProgress);
  if (inProgress) {
    // Waits for the next "Start_game", which opens at once.
    c.deliver(phaseMessage(1, 1, 14));
    QVERIFY(c.bettingOpen());
    QVERIFY(!c.t.find("abc_gamein_Progress").visible());
    QCOMPARE(c.t.find("abc_gamein_Progress").look(), 1);
    return;
  }
  if (opens) {
    QCOMPARE(c.t.find("Btn_Music").look(), 2);
    QCOMPARE(c.t.find("Bet_Round1.Top").look(), 2);
    // The house card needs 400 ms to land. Only then is it uncovered and entered in the last
    // history slot.
    c.t.advance(400);
    QCOMPARE(c.t.find("house_card").look(), 14);
    QVERIFY(c.t.find("house_card").visible());
    QVERIFY(!c.t.find("house_card.cover").visible());
    QVERIFY(c.t.find("History_Glow").visible());
    QCOMPARE(c.t.find("hist_crd4").look(), 14);
  }
  // Counted either way: the stakes go at 5 s left.
  c.tick(time);
  // Together with the ticks before the reply this passes both the 5 s mark and the end. The stakes
  // must still go out just once, also in the row where the init reply came too late for betting to
  // open.
  QCOMPARE(c.sent("bet_values").size(), 1);
  QVERIFY(!c.bettingOpen());
  // A deal message of a phase that never opened is ignored.
  c.deliver(dealMessage({2, 3, 4, 5, 6}, 14, 0));
  c.t.advance(2500);
  // The house card's flight stays listed beside the five dealt.
  QCOMPARE(c.table->table().flyingCards(), opens ? 6 : 0);
}

// Walks a 30 s countdown second by second across its marks: 10 for the last chance, 5 for the end
// of betting and 0 for the end of the count. Each mark is checked one second early as well, so a
// mark that moved by one would fail.
void TestAndarBaharClassic::countdownMarks() {
  ClassicTable c;
  c.openRound1();
  QVERIFY(c.bettingOpen());
  // The timer stays empty until the first tick, which then shows 29; the 30 itself is not
  // displayed.
  QCOMPARE(c.text("Txt_Timer"), QString());
  c.tick();
  QCOMPARE(c.text("Txt_Timer"), QStringLiteral("29"));
  // 29 less 18 leaves 11, one above the mark, so the notice is still hidden. The next tick makes
  // it 10.
  c.tick(18);
  QVERIFY(!c.t.find("abc_lastchance").visible());
  c.tick();
  QCOMPARE(c.text("Txt_Timer"), QStringLiteral("10"));
  QVERIFY(c.t.find("abc_lastchance").visible());
  // 10 less 4 leaves 6, the last second in which stakes are taken. At 5 the boxes and the close
  // button go dead together and the stakes are sent.
  c.tick(4);
  QVERIFY(c.bettingOpen());
  QVERIFY(c.sent("bet_values").isEmpty());
  c.tick();
  QCOMPARE(c.text("Txt_Timer"), QStringLiteral("5"));
  QVERIFY(!c.bettingOpen());
  QVERIFY(c.t.find("abc_nomore").visible());
  QCOMPARE(c.sent("bet_values").size(), 1);
  QCOMPARE(c.t.find("Bet_Round1.Top").look(), 2);
  QVERIFY(!c.t.find("abc_Clos_btn").wired(platform::Input::Press, "close"));
  // 5 less 4 leaves 1. The completed flag, which lets a deal begin, must wait for the 0.
  c.tick(4);
  QVERIFY(!c.state().abc_time_completed);
  c.tick();
  QCOMPARE(c.text("Txt_Timer"), QStringLiteral("0"));
  QVERIFY(c.state().abc_time_completed);
}

void TestAndarBaharClassic::betValuesWithZerosForAnUnstakedRound() {
  ClassicTable c;
  c.openRound1();
  // 30 less 25 leaves 5, the second at which the stakes are sent. A player who staked nothing
  // still sends a full message: both rounds are there with zeros, not left out, and uniqid is the
  // play_id of the init reply.
  c.tick(25);
  const auto sent = c.sent("bet_values");
  QCOMPARE(sent.size(), 1);
  const QJsonObject b = sent[0];
  QCOMPARE(b.value("current_balance").toDouble(), 1000.0);
  QCOMPARE(b.value("round1_total_bet").toDouble(), 0.0);
  QCOMPARE(b.value("round2_total_bet").toDouble(), 0.0);
  QCOMPARE(b.value("uniqid").toDouble(), 7001.0);
  QCOMPARE(b.value("round1_play_details").toArray(), (QJsonArray{0, 0}));
  QCOMPARE(b.value("round2_win_values").toArray(), (QJsonArray{0, 0}));
  QCOMPARE(b.value("agent_id").toString(), QStringLiteral("agent7"));
}

void TestAndarBaharClassic::stakeRule_data() {
  QTest::addColumn<double>("balance");
  QTest::addColumn<double>("andarBefore");
  QTest::addColumn<int>("coin");
  QTest::addColumn<QString>("box");
  QTest::addColumn<double>("andarAfter");
  QTest::addColumn<bool>("popup");
  // The pop-up belongs to a short balance alone. A balance of exactly 5.00 covers a coin of 5 and
  // goes down to zero. The limit for a box is 50000: 49990 and 10 reach it exactly, while 5 more
  // on a full box is refused without a pop-up, from the main box and the panel alike.
  QTest::newRow("3.00 with coin 5") << 3.0 << 0.0 << 5 << "Andar" << 0.0 << true;
  QTest::newRow("5.00 with coin 5") << 5.0 << 0.0 << 5 << "Andar" << 5.0 << false;
  QTest::newRow("panel box") << 100.0 << 0.0 << 10 << "Bet_Round1.Andar" << 10.0 << false;
  QTest::newRow("to the limit") << 100000.0 << 49990.0 << 10 << "Andar" << 50000.0 << false;
  QTest::newRow("past the limit, main") << 100000.0 << 50000.0 << 5 << "Andar" << 50000.0 << false;
  QTest::newRow("past the limit, panel") << 100000.0 << 50000.0 << 5 << "Bet_Round1.Andar" << 50000.0 << false;
  QTest::newRow("round 2 panel closed") << 100.0 << 0.0 << 5 << "Bet_Round2.Andar" << 0.0 << false;
}

void TestAndarBaharClassic::stakeRule() {
  QFETCH(double, balance);
  QFETCH(double, andarBefore);
  QFETCH(int, coin);
  QFETCH(QString, box);
  QFETCH(double, andarAfter);
  QFETCH(bool, popup);
  ClassicTable c(balance);
  c.openRound1();
  // Brings the box to its starting amount with real chips, the large ones first: 49990 takes 99
  // chips of 500 and then 49 of 10. The amount has to be a multiple of 10, or the loop would
  // overshoot it.
  for (double put = 0; put < andarBefore;) {
    const int chip = andarBefore - put >= 500 ? 500 : 10;
    c.stake("Andar", chip);
    put += chip;
  }
  QCOMPARE(c.state().main[0], andarBefore);
  // The expected balance comes from what the box gained. For a refused stake that is zero, so the
  // balance must not move either.
  const double before = c.t.state().game_balance;
  c.stake(box, coin);
  QCOMPARE(c.state().main[0], andarAfter);
  QCOMPARE(c.state().round[0][0], andarAfter);
  QCOMPARE(c.t.state().game_balance, before - (andarAfter - andarBefore));
  QCOMPARE(c.text("Txt_Balance1"), QString::number(before - (andarAfter - andarBefore), 'f', 2));
  QCOMPARE(c.t.find("insufficient_balance").visible(), popup);
  if (andarAfter > 0) {
    QCOMPARE(c.text("Andar.Bet"), QString::number(andarAfter, 'f', 0));
    QCOMPARE(c.text("Bet_Round1.Andar.Bet"), QString::number(andarAfter, 'f', 0));
    QCOMPARE(c.t.find("Bet_Round1.Andar.base").look(), 2);
    QVERIFY(c.t.find("Btn_Clear").visible());
    QCOMPARE(c.text("Txt_Total_Bet"), QString::number(andarAfter, 'f', 2));
  } else {
    QCOMPARE(c.text("Andar.Bet"), QString());
  }
}

void TestAndarBaharClassic::roundTwoLimitThroughThePanel() {
  ClassicTable c(1000);
  c.enter();
  c.answerInit(1000);
  c.connect();
  // Joins in round 2 with 50000 from round 1 already on Andar, so the main box starts at its
  // limit.
  c.deliver(phaseMessage(2, 2, 5, -1, 30, {2, 3, 4, 6, 7}, {50000, 0}));
  QCOMPARE(c.state().main[0], 50000.0);
  c.stake("Andar", 5);
  QCOMPARE(c.state().main[0], 50000.0);
  // The main box has just refused 5, but the round 2 panel takes 100. The amount goes on round 2's
  // own stake and on the main box, which then shows 50100.
  QVERIFY(c.stake("Bet_Round2.Andar", 100));
  QCOMPARE(c.state().round[1][0], 100.0);
  QCOMPARE(c.state().main[0], 50100.0);
  QCOMPARE(c.text("Andar.Bet"), QStringLiteral("50100"));
  QCOMPARE(c.t.find("Andar.Coin_Item").look(), 6);
  // Round 1's panel takes nothing in round 2.
  c.stake("Bet_Round1.Bahar", 5);
  QCOMPARE(c.state().main[1], 0.0);
}

void TestAndarBaharClassic::doubleAndClear() {
  {
    // Round 1: Andar above half the limit stays, Bahar doubles.
    ClassicTable c(60000);
    c.openRound1();
    // 52 chips of 500 make 26000, and twice that would be 52000, over the limit of 50000. Double
    // leaves Andar as it is and still goes on to Bahar, so only 100 more leaves the balance.
    for (int i = 0; i < 52; ++i) c.stake("Andar", 500);
    c.stake("Bahar", 100);
    c.t.press("Btn_Double");
    QCOMPARE(c.state().main[0], 26000.0);
    QCOMPARE(c.state().main[1], 200.0);
    QCOMPARE(c.t.state().game_balance, 60000.0 - 26000 - 200);
    QCOMPARE(c.text("Txt_Total_Bet"), QStringLiteral("26200.00"));
  }
  {
    // A round total over the balance doubles nothing, though Bahar alone would fit.
    ClassicTable c(1000);
    c.openRound1();
    // The two stakes leave 400 of the 1000. Doubling the round needs another 600, so it is refused
    // as a whole; the 100 for Bahar is not taken on its own.
    c.stake("Andar", 500);
    c.stake("Bahar", 100);
    c.t.press("Btn_Double");
    QCOMPARE(c.state().main[0], 500.0);
    QCOMPARE(c.state().main[1], 100.0);
    QVERIFY(c.t.find("insufficient_balance").visible());
  }
  {
    // Round 2: Clear takes only the round's stakes back; Double adds to the main box.
    ClassicTable c(1000);
    c.enter();
    c.answerInit(1000);
    c.connect();
    // The 150 from round 1 shows in the total but is not taken from the balance: the credit in the
    // init reply already counts it as paid.
    c.deliver(phaseMessage(2, 2, 5, -1, 30, {2, 3, 4, 6, 7}, {100, 50}));
    QCOMPARE(c.text("Txt_Total_Bet"), QStringLiteral("150.00"));
    QCOMPARE(c.t.state().game_balance, 1000.0);
    c.stake("Andar", 10);
    // Double works on the round's 10, not on the 110 in the main box. Round 2 goes to 20 and the
    // main box to 120, where doubling the main box would have given 220.
    c.t.press("Btn_Double");
    QCOMPARE(c.state().round[1][0], 20.0);
    QCOMPARE(c.state().main[0], 120.0);
    QCOMPARE(c.state().main[1], 50.0);
    QCOMPARE(c.text("Txt_Total_Win"), QStringLiteral("0.00"));
    // Clear gives back the 20 of this round, which brings the balance from 980 to 1000. Round 1's
    // 100 and 50 stay, as those stakes were sent in the round before.
    c.t.press("Btn_Clear");
    QCOMPARE(c.state().main[0], 100.0);
    QCOMPARE(c.state().round[1][0], 0.0);
    QCOMPARE(c.state().round[0][0], 100.0);
    QCOMPARE(c.text("Andar.Bet"), QStringLiteral("100"));
    QCOMPARE(c.text("Bet_Round2.Andar.Bet"), QString());
    QCOMPARE(c.text("Txt_Total_Bet"), QStringLiteral("150.00"));
    QCOMPARE(c.t.state().game_balance, 1000.0);
    QVERIFY(!c.t.find("Btn_Clear").visible());
  }
}

void TestAndarBaharClassic::chipLooks_data() {
  QTest::addColumn<QList<int>>("coins");
  QTest::addColumn<int>("look");
  // The look follows the sum on the box, not the last coin. The sums sit on both sides of the
  // steps: 45 is the highest below 50 and 495 the highest below 500 that these coins can make.
  QTest::newRow("5") << QList<int>{5} << 2;
  QTest::newRow("45") << QList<int>{10, 10, 10, 10, 5} << 3;
  QTest::newRow("50") << QList<int>{50} << 4;
  QTest::newRow("495") << QList<int>{100, 100, 100, 100, 50, 10, 10, 10, 10, 5} << 5;
  QTest::newRow("500") << QList<int>{500} << 6;
}

void TestAndarBaharClassic::chipLooks() {
  QFETCH(QList<int>, coins);
  QFETCH(int, look);
  ClassicTable c;
  c.openRound1();
  for (int coin : coins) c.stake("Bahar", coin);
  QCOMPARE(c.t.find("Bahar.Coin_Item").look(), look);
  // Counts the chip nodes under the box. Several stakes must change the look of one chip and not
  // stack a new node for each coin.
  int chips = 0;
  for (auto* n : c.t.find("Bahar").node()->children()) chips += n->name() == QLatin1String("Coin_Item");
  QCOMPARE(chips, 1);
  // An amount below the smallest coin falls to look 1.
  QCOMPARE(games::classicChipLook(4.99), 1);
}

void TestAndarBaharClassic::insufficientPopupRunsAndHides() {
  ClassicTable c(3);
  c.openRound1();
  c.stake("Andar", 5);
  auto popup = c.t.find("insufficient_balance");
  QVERIFY(popup.visible());
  c.t.advance(1000);
  // The pop-up plays its opening within the second and then holds this look until it is pressed.
  QCOMPARE(popup.look(), games::kInsufficientShownLook);
  QVERIFY(c.t.press("insufficient_balance.insuf"));
  c.t.advance(1000);
  QVERIFY(!popup.visible());
  // Back at look 1, so that the next short balance plays the opening from its start.
  QCOMPARE(popup.look(), 1);
}

void TestAndarBaharClassic::nonWinningRoundDealsFiveFromBahar() {
  ClassicTable c;
  // Round 1 with a win round of 2: nobody wins here, and the game goes on in round 2.
  c.openRound1(1, 2);
  c.stake("Andar", 100);
  c.runOut();
  const auto inits = c.t.http.indexesOf("init").size();
  // The message holds seven cards but round 1 deals five, so 7 and 8 must not land even when more
  // time passes. The fifth landing ends the phase and sends one new init request.
  c.deliver(dealMessage({2, 3, 4, 5, 6, 7, 8}, 1, 0));
  // Bahar, Andar, Bahar, Andar, Bahar: 0.4 s a card.
  QCOMPARE(landings(c, 5), (QStringList{"0/2", "3/2", "3/4", "5/4", "5/6"}));
  QCOMPARE(c.table->table().flyingCards(), 1 + 5);
  QCOMPARE(c.t.http.indexesOf("init").size(), inits + 1);
  QVERIFY(!c.state().abc_gamestarted);
  c.t.advance(2000);
  QCOMPARE(c.table->table().flyingCards(), 1 + 5);  // nothing beyond the fifth
  QVERIFY(!c.t.find("ab_youwin").visible());
  QVERIFY(!c.t.find("abc_nxtgame").visible());
  // Round 2 then opens on "Start_game" with round 1's stakes as the server holds them.
  c.answerInit(900);
  c.deliver(phaseMessage(2, 2, 1, -1, 30, {2, 3, 4, 5, 6}, {100, 0}));
  // The 100 staked in round 1 comes back through the phase message and is not charged again: the
  // credit of 900 is the 1000 less that stake, and it stays 900.
  QVERIFY(c.bettingOpen());
  QCOMPARE(c.state().main[0], 100.0);
  QCOMPARE(c.t.state().game_balance, 900.0);
  QCOMPARE(c.t.find("Bet_Round2.Top").look(), 2);
  QVERIFY(!c.t.find("abc_Clos_btn").wired(platform::Input::Press, "close"));
  c.stake("Bet_Round2.Bahar", 10);
  c.tick(25);
  // One message per round. The second keeps the rounds apart, 100 on Andar in the first and 10 on
  // Bahar in the second, and its balance is 900 less the new 10.
  const auto bets = c.sent("bet_values");
  QCOMPARE(bets.size(), 2);
  QCOMPARE(bets[1].value("round1_play_details").toArray(), (QJsonArray{100, 0}));
  QCOMPARE(bets[1].value("round2_play_details").toArray(), (QJsonArray{0, 10}));
  QCOMPARE(bets[1].value("round2_total_bet").toDouble(), 10.0);
  QCOMPARE(bets[1].value("current_balance").toDouble(), 890.0);
}

void TestAndarBaharClassic::winningRound_data() {
  QTest::addColumn<double>("bahar");
  QTest::addColumn<double>("win");
  QTest::addColumn<QString>("winText");
  // A stake of 10 on the winning side pays 20. With nothing staked the win is 0, and the next-game
  // notice takes the place of the win display.
  QTest::newRow("a win of 20") << 10.0 << 20.0 << "20.00";
  QTest::newRow("no win") << 0.0 << 0.0 << "0.00";
}

void TestAndarBaharClassic::winningRound() {
  QFETCH(double, bahar);
  QFETCH(double, win);
  QFETCH(QString, winText);
  ClassicTable c;
  c.openRound1(1, 1);
  if (bahar > 0) c.stake("Bahar", static_cast<int>(bahar));
  c.runOut();
  // The third card (a Bahar card) is an ace.
  c.deliver(dealMessage({2, 3, 14, 5, 6}, 1, win, "Bahar"));
  // 14 is 1 plus 13, so it has the rank of the house card and ends the deal on the third card. The
  // 5 and 6 behind it stay undealt, which leaves the house card and three flights in the list.
  QCOMPARE(landings(c, 3), (QStringList{"0/2", "3/2", "3/14"}));
  c.t.advance(2000);
  QCOMPARE(c.table->table().flyingCards(), 1 + 3);
  QVERIFY(c.t.find("Bahar.big_glow").look() > 1);
  QCOMPARE(c.t.find("Andar.big_glow").look(), 1);
  QCOMPARE(c.text("Txt_Total_Win"), winText);
  // The notice may have finished within the 2 s, so a look beyond 1 counts as shown too.
  QCOMPARE(c.t.find("abc_nxtgame").visible() || c.t.find("abc_nxtgame").look() > 1, win == 0);
  if (win > 0) QCOMPARE(c.text("ab_youwin.ab_youwin_txt.txt"), winText);
  // The history of the message, entry 0 first; side code 0 shows look 2.
  QCOMPARE(c.t.find("hist_crd0").look(), 1);
  QCOMPARE(c.t.find("hist_side1").look(), 2);
  QCOMPARE(c.t.find("hist_side2").look(), 1);
  QVERIFY(!c.t.find("hist_side4").visible());
  QVERIFY(!c.state().abc_gamestarted);
  // One init request from the entry and one from the end of the deal.
  QCOMPARE(c.t.http.indexesOf("init").size(), 2);
}

void TestAndarBaharClassic::dealWaitsForTheCountdownEnd() {
  ClassicTable c;
  c.openRound1(1, 2);
  // 20 of 30 seconds pass, so the deal arrives with 10 left and is held. Nine more ticks leave 1
  // and still no dealt card; the tick to 0 releases it.
  c.tick(20);
  c.deliver(dealMessage({2, 3, 4, 5, 6}, 1, 0));
  c.tick(9);
  QCOMPARE(c.table->table().flyingCards(), 1);  // the house card
  c.tick();
  c.t.advance(100);
  QCOMPARE(c.table->table().flyingCards(), 2);
  // Arriving 3 s after the end, it starts at once.
  ClassicTable late;
  late.openRound1(1, 2);
  late.runOut();
  late.tick(3);
  late.deliver(dealMessage({2, 3, 4, 5, 6}, 1, 0));
  // No time passes between the message and this check: with the countdown over, the first card
  // starts as part of taking the message.
  QCOMPARE(late.table->table().flyingCards(), 2);
}

void TestAndarBaharClassic::startGameDuringADealIgnored() {
  ClassicTable c;
  c.openRound1(1, 2);
  c.runOut();
  c.deliver(dealMessage({2, 3, 4, 5, 6}, 1, 0));
  // At 500 ms one of the five cards has landed. A "Start_game" arriving now is dropped, not kept
  // for later: the house card stays 1, and betting is still closed once the deal has ended.
  c.t.advance(500);
  c.deliver(phaseMessage(1, 1, 9));
  QCOMPARE(c.state().Home_Card, 1);
  c.t.advance(2000);
  QVERIFY(!c.bettingOpen());
  // The next one opens.
  c.deliver(phaseMessage(1, 1, 9));
  QVERIFY(c.bettingOpen());
  QCOMPARE(c.state().Home_Card, 9);
}

void TestAndarBaharClassic::winCheck_data() {
  QTest::addColumn<QString>("side");
  QTest::addColumn<double>("andarRound1");
  QTest::addColumn<double>("andarRound2");
  QTest::addColumn<double>("win");
  QTest::addColumn<bool>("passes");
  // The win has to be twice all that lies on the winning side over both rounds: 100 and 50 make
  // 150, so 300 passes and 290 does not. A side without a stake must win 0, and an unknown side
  // fails even with 0.
  QTest::newRow("300 passes") << "Andar" << 100.0 << 50.0 << 300.0 << true;
  QTest::newRow("290 fails") << "Andar" << 100.0 << 50.0 << 290.0 << false;
  QTest::newRow("unstaked side, 0") << "Bahar" << 100.0 << 50.0 << 0.0 << true;
  QTest::newRow("unstaked side, 10") << "Bahar" << 100.0 << 50.0 << 10.0 << false;
  QTest::newRow("no such side") << "Joker" << 100.0 << 50.0 << 0.0 << false;
}

void TestAndarBaharClassic::winCheck() {
  QFETCH(QString, side);
  QFETCH(double, andarRound1);
  QFETCH(double, andarRound2);
  QFETCH(double, win);
  QFETCH(bool, passes);
  ClassicTable c;
  c.enter();
  c.answerInit();
  c.connect();
  c.deliver(phaseMessage(2, 2, 1, -1, 30, {2, 3, 4, 5, 6}, {andarRound1, 0}));
  c.stake("Bet_Round2.Andar", static_cast<int>(andarRound2));
  c.runOut();
  c.deliver(dealMessage({7, 8, 27}, 1, win, side));
  // The win is checked when the message is taken, before a card moves. A wrong amount shuts the
  // table and leaves no flights.
  QCOMPARE(c.t.find("ab_network_error").visible(), !passes);
  QCOMPARE(c.table->shut(), !passes);
  c.t.advance(200);
  // The single flight is the first dealt card; joining in round 2 places the house card without
  // one.
  QCOMPARE(c.table->table().flyingCards(), passes ? 1 : 0);
}

void TestAndarBaharClassic::roundTwoOnAFreshJoin() {
  ClassicTable c;
  c.enter();
  c.connect();
  // The phase arrives before the init reply and has to wait for it. Once the reply is in, betting
  // opens with the 18 s countdown and the cards of round 1 are put in place.
  c.deliver(phaseMessage(2, 2, 20, 18, 30, {2, 3, 4, 8, 9}, {100, 0}));
  QVERIFY(!c.bettingOpen());
  c.answerInit(700);
  QVERIFY(c.bettingOpen());
  // At once, with no flight.
  QCOMPARE(c.table->table().flyingCards(), 0);
  QCOMPARE(c.t.find("house_card").look(), 20);
  QVERIFY(c.t.find("house_card").visible());
  // Round 1 deals to Bahar first, so of 2, 3, 4, 8, 9 the fourth card is Andar's last and the
  // fifth is Bahar's. Each side shows its last card.
  QCOMPARE(c.t.find("andar_card").look(), 8);
  QCOMPARE(c.t.find("bahar_card").look(), 9);
  QVERIFY(!c.t.find("bahar_card.cover").visible());
  QCOMPARE(c.t.find("hist_crd4").look(), 20);
  QCOMPARE(c.text("Bet_Round1.Andar.Bet"), QStringLiteral("100"));
  QCOMPARE(c.text("Andar.Bet"), QStringLiteral("100"));
  QCOMPARE(c.text("Txt_Total_Bet"), QStringLiteral("100.00"));
  // The 100 staked in round 1 is shown on the boxes but not taken from the credit of 700 again.
  QCOMPARE(c.t.state().game_balance, 700.0);
  QCOMPARE(c.t.find("Round_Msg").look(), games::kRoundTwoMessageLook);
}

void TestAndarBaharClassic::failuresEndInTheirPopup_data() {
  QTest::addColumn<QString>("failure");
  QTest::addColumn<QString>("popup");
  // The first word of a row steers the test: those starting with "init" fail while the first
  // request is still open, the others in the middle of a game. A reply that refuses or makes no
  // sense means the game is unavailable; a broken connection, a failed bet or a wrong win is a
  // network error.
  QTest::newRow("init refused") << "init refused"
                                << "ab_game_unavailable";
  QTest::newRow("init not JSON") << "init garbage"
                                 << "ab_game_unavailable";
  QTest::newRow("init without credit") << "init short"
                                       << "ab_game_unavailable";
  QTest::newRow("init transport error") << "init down"
                                        << "ab_network_error";
  QTest::newRow("socket closed") << "closed"
                                 << "ab_network_error";
  QTest::newRow("socket error") << "error"
                                << "ab_network_error";
  QTest::newRow("socket refused") << "refused"
                                  << "ab_network_error";
  QTest::newRow("bet_failed") << "bet_failed"
                              << "ab_network_error";
  QTest::newRow("wrong win") << "wrong win"
                             << "ab_network_error";
}

void TestAndarBaharClassic::failuresEndInTheirPopup() {
  QFETCH(QString, failure);
  QFETCH(QString, popup);
  ClassicTable c;
  c.enter();
  c.connect();
  const int init = c.initRequest();
  if (!failure.startsWith("init")) {
    c.answerInit();
    c.deliver(phaseMessage(1, 1, 1));
    c.stake("Andar", 10);
    // Leaves 18 s on the clock, so betting is open and the countdown runs when the failure comes;
    // otherwise the checks that both have stopped would show little.
    c.tick(12);
  }
  if (failure == "init refused") c.t.http.answer(R"({"status":false,"message":"Game blocked"})", init);
  if (failure == "init garbage") c.t.http.answer("<html>", init);
  if (failure == "init short") c.t.http.answer(R"({"status":true,"play_id":1,"user_id":2})", init);
  if (failure == "init down") c.t.http.fail("down", init);
  if (failure == "closed") c.socket().peerClose();
  if (failure == "error") c.socket().raiseError();
  if (failure == "refused") c.socket().raiseRefusal();
  if (failure == "bet_failed") c.deliver({{"message", "bet_failed"}});
  if (failure == "wrong win") {
    // A win is checked against the stake: 10 on Andar should pay 20, so the 30 is refused.
    c.runOut();
    c.deliver(dealMessage({2, 27}, 1, 30, "Andar"));
  }
  QVERIFY(c.t.find(popup).visible());
  QVERIFY(c.table->shut());
  QVERIFY(!c.table->countdownRunning());
  QVERIFY(!c.bettingOpen());
  QVERIFY(c.socket().closedByOwner());
  QCOMPARE(c.table->table().flyingCards(), 0);
  // Nothing runs under it.
  const auto timer = c.text("Txt_Timer");
  const auto requests = c.t.http.count();
  // A minute is longer than what was left of the countdown. A timer or request that survived the
  // failure would change the text or the count in that time.
  c.tick(60);
  QCOMPARE(c.text("Txt_Timer"), timer);
  QCOMPARE(c.t.http.count(), requests);
  QVERIFY(!c.t.find("abc_Clos_btn").wired(platform::Input::Press, "close"));
  // Pressing the pop-up is the way out of a shut table, and it leads to the login, not to the
  // lobby.
  QVERIFY(c.t.press(popup));
  QVERIFY(c.t.host->isShown(screens::login));
}

void TestAndarBaharClassic::shutWhileConnectingNeverSendsTheToken() {
  ClassicTable c;
  c.enter();
  c.t.http.answer(R"({"status":false})", c.initRequest());
  QVERIFY(c.t.find("ab_game_unavailable").visible());
  QVERIFY(c.socket().closedByOwner());
  // The connection is accepted after the table has closed its side. The opening message carries
  // the token, so it must not go out any more, and a phase that still arrives must not start a
  // countdown.
  c.connect();
  c.deliver(phaseMessage(1, 1, 1, 20));
  QVERIFY(c.socket().sent().isEmpty());
  QVERIFY(!c.table->countdownRunning());
}

void TestAndarBaharClassic::lateInitReplyAfterShutDropped() {
  ClassicTable c;
  c.enter();
  c.connect();
  // With the phase in, the init reply is all that is missing to open betting. That makes the late
  // reply a real test: if it were taken, the boxes would open under the pop-up and the balance
  // would become 5000.
  c.deliver(phaseMessage(1, 1, 1, 20));
  c.socket().peerClose();
  QVERIFY(c.t.find("ab_network_error").visible());
  c.answerInit(5000);
  QCOMPARE(c.t.state().game_balance, 1000.0);
  QVERIFY(!c.bettingOpen());
  QVERIFY(!c.t.find("ab_game_unavailable").visible());
}

void TestAndarBaharClassic::initReplyDuringAnOpenPhaseTakesOnlyTheBalance() {
  ClassicTable c;
  c.openRound1(7);
  c.stake("Andar", 100);
  c.tick(3);
  c.t.advance(2000);
  QCOMPARE(c.t.state().game_balance, 900.0);
  // The init request after the last deal, answered late: the server's credit knows no stake yet.
  c.table->abc_accessServer_fn();
  // The 1000 does not include the 100 on the table, which has not been sent yet. The balance
  // becomes 1000 less 100; taking the credit as it stands would hand the stake back while it still
  // lies on the box.
  c.answerInit(1000);
  QCOMPARE(c.t.state().game_balance, 900.0);
  QCOMPARE(c.text("Txt_Balance1"), QStringLiteral("900.00"));
  QCOMPARE(c.state().main[0], 100.0);
  QCOMPARE(c.text("Txt_Total_Bet"), QStringLiteral("100.00"));
  QCOMPARE(c.table->table().flyingCards(), 1);  // the house card did not fly again
  QVERIFY(c.bettingOpen());
  // Once the stakes are sent the credit is taken as it stands.
  c.tick(22);
  // 3, 2 and 22 seconds of the 30 have gone, which leaves 3, so the stakes were sent at 5. The
  // server's 900 now includes them, and taking off the 100 once more would give 800.
  c.table->abc_accessServer_fn();
  c.answerInit(900);
  QCOMPARE(c.t.state().game_balance, 900.0);
}

void TestAndarBaharClassic::staleDealFlagClearedByANewCountdown() {
  ClassicTable c;
  c.enter();
  c.connect();
  // Counted but never opened: the init reply comes with 5 s left.
  c.deliver(phaseMessage(1, 2, 1, 8));
  // 8 less 3 leaves 5, where betting is closed already, so the reply cannot open it. The next
  // ticks run the count to its end and set the completed flag with no game started.
  c.tick(3);
  c.answerInit();
  c.tick(10);
  QVERIFY(!c.state().abc_gamestarted);
  c.deliver(phaseMessage(1, 2, 1));
  QVERIFY(c.bettingOpen());
  QVERIFY(!c.state().abc_time_completed);
  // A deal in the middle of betting waits for the completed flag. If the flag were still set from
  // the phase before, the cards would start at once and the player could stake while they fly.
  c.deliver(dealMessage({2, 3, 4, 5, 6}, 1, 0));
  c.t.advance(400);
  QCOMPARE(c.table->table().flyingCards(), 1);  // the house card only: no deal during betting
  QVERIFY(c.bettingOpen());
}

void TestAndarBaharClassic::boundedMessages_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("popup");
  QTest::addColumn<int>("cardsDealt");
  QTest::addColumn<bool>("initAfter");
  // Cards run from 1 to 52, and 0 and 53 are the nearest values outside. One bad card rejects the
  // whole message: the 2 in front of it is not dealt either, and the table shuts with the network
  // error.
  QTest::newRow("card 0")
      << R"({"message":"First_Round_distribute","win_amount":0,"distributing_cards":[2,0,4,5,6],"home_card":1})" << true
      << 0 << false;
  QTest::newRow("card 53")
      << R"({"message":"First_Round_distribute","win_amount":0,"distributing_cards":[2,53,4,5,6],"home_card":1})"
      << true << 0 << false;
  QTest::newRow("card text")
      << R"({"message":"First_Round_distribute","win_amount":0,"distributing_cards":["x"],"home_card":1})" << true << 0
      << false;
  QTest::newRow("house card 60")
      << R"({"message":"First_Round_distribute","win_amount":0,"distributing_cards":[2,3,4,5,6],"home_card":60})"
      << true << 0 << false;
  QTest::newRow("win not a number")
      << R"({"message":"First_Round_distribute","win_amount":"lots","distributing_cards":[2,3,4,5,6],"home_card":1})"
      << true << 0 << false;
  // A list shorter than five is accepted: the deal ends with its last card and the usual init
  // request follows.
  QTest::newRow("three cards")
      << R"({"message":"First_Round_distribute","win_amount":0,"distributing_cards":[2,3,4],"home_card":1})" << false
      << 3 << true;
  // Text that cannot be parsed, an unknown message and one without a name are passed over, and the
  // table stays as it was.
  QTest::newRow("not JSON") << "{{{" << false << 0 << false;
  QTest::newRow("unknown") << R"({"message":"Surprise"})" << false << 0 << false;
  QTest::newRow("no message") << R"({"time":3})" << false << 0 << false;
}

void TestAndarBaharClassic::boundedMessages() {
  QFETCH(QString, message);
  QFETCH(bool, popup);
  QFETCH(int, cardsDealt);
  QFETCH(bool, initAfter);
  ClassicTable c;
  c.openRound1(1, 2);
  c.runOut();
  const auto inits = c.t.http.indexesOf("init").size();
  c.socket().deliver(message);
  c.t.advance(3000);
  QCOMPARE(c.t.find("ab_network_error").visible(), popup);
  // A shut table has dropped the house card's flight too, so the count is 0 and not 1.
  QCOMPARE(c.table->table().flyingCards(), popup ? 0 : cardsDealt + 1);
  QCOMPARE(c.t.http.indexesOf("init").size(), inits + (initAfter ? 1 : 0));
}

void TestAndarBaharClassic::shortPhasesEndBounded_data() {
  QTest::addColumn<int>("roundTime");
  QTest::addColumn<int>("closesAfterMs");
  // These phases start at or below the 5 s mark, so the countdown never arrives at it from above.
  // With 0 or -4 seconds there is no tick to wait for, and betting closes without the clock moving
  // on. With 3 or 5 the first tick closes it.
  QTest::newRow("no ticks") << 0 << 0;
  QTest::newRow("negative") << -4 << 0;
  QTest::newRow("three ticks") << 3 << 1000;
  QTest::newRow("five ticks") << 5 << 1000;
}

void TestAndarBaharClassic::shortPhasesEndBounded() {
  QFETCH(int, roundTime);
  QFETCH(int, closesAfterMs);
  ClassicTable c;
  c.openRound1(1, 2, roundTime);
  QVERIFY(c.bettingOpen());  // opened, then closed by the countdown: never left open
  c.t.advance(closesAfterMs);
  QVERIFY(!c.bettingOpen());
  // The stakes are sent when betting closes, whatever the count is then. In the row of three ticks
  // that is at 2.
  QCOMPARE(c.sent("bet_values").size(), 1);
  // A negative round time must not move the clock backwards, so it counts as 0 here.
  c.t.advance(std::max(roundTime, 0) * 1000);
  QVERIFY(c.state().abc_time_completed);
  QVERIFY(!c.table->countdownRunning());
  c.deliver(dealMessage({2, 3, 4, 5, 6}, 1, 0));
  // Five cards take 2000 ms. The short phase has to leave the table able to deal as after a full
  // one.
  c.t.advance(2100);
  QCOMPARE(c.table->table().flyingCards(), 1 + 5);
  QVERIFY(!c.state().abc_gamestarted);
}

void TestAndarBaharClassic::winningDealWithoutAMatchEnds() {
  ClassicTable c;
  c.openRound1(1, 1);
  c.runOut();
  const auto inits = c.t.http.indexesOf("init").size();
  // Neither 2 nor 3 has the rank of the house card 1, so no card ends the deal as the winning one.
  // It has to end when the cards run out, with the new init request but without a glow on either
  // side. The win of 0 passes the check because nothing was staked.
  c.deliver(dealMessage({2, 3}, 1, 0, "Andar"));
  c.t.advance(1000);
  QCOMPARE(c.table->table().flyingCards(), 1 + 2);
  QVERIFY(!c.state().abc_gamestarted);
  QVERIFY(!c.state().dealing);
  QCOMPARE(c.t.http.indexesOf("init").size(), inits + 1);
  QCOMPARE(c.t.find("Andar.big_glow").look(), 1);
  QCOMPARE(c.t.find("Bahar.big_glow").look(), 1);
  // The next game opens as after any game.
  c.answerInit();
  c.deliver(phaseMessage(1, 1, 7));
  QVERIFY(c.bettingOpen());
}

void TestAndarBaharClassic::silentServerShutsTheTable_data() {
  QTest::addColumn<QString>("silentWhen");
  QTest::newRow("at entry") << "entry";
  QTest::newRow("game in progress") << "in progress";
  QTest::newRow("after the countdown") << "countdown end";
  QTest::newRow("after the deal") << "deal end";
}

void TestAndarBaharClassic::silentServerShutsTheTable() {
  QFETCH(QString, silentWhen);
  ClassicTable c;
  c.enter();
  c.answerInit();
  // In the entry row the socket is never accepted, so the limit covers a connection that hangs as
  // well as a server that stops talking.
  if (silentWhen != "entry") c.connect();
  // With 3 s left the table only waits for the next game and runs no countdown that could end the
  // wait.
  if (silentWhen == "in progress") c.deliver(phaseMessage(1, 1, 1, 3));
  if (silentWhen == "countdown end" || silentWhen == "deal end") {
    c.deliver(phaseMessage(1, 2, 1));
    c.runOut();
  }
  if (silentWhen == "deal end") {
    c.deliver(dealMessage({2, 3, 4, 5, 6}, 1, 0));
    c.t.advance(2500);
    c.answerInit();
  }
  const qint64 limit = AndarBaharClassic::silenceLimitMs(30);
  // The table has to last until 2 s before the limit and be shut at the limit. The margin covers
  // the time used up beforehand, as runOut stops one second after the countdown's end. In that row
  // 31 s have gone since the phase message, so the wait must not be counted from its arrival.
  c.t.advance(limit - 2000);
  QVERIFY(!c.table->shut());
  c.t.advance(2000);
  QVERIFY(c.table->shut());
  QVERIFY(c.t.find("ab_network_error").visible());
  QVERIFY(c.socket().closedByOwner());
}

void TestAndarBaharClassic::closeButtonsOnlyAtEntryAndRoundOne() {
  {
    ClassicTable c;
    c.enter();
    const auto requests = c.t.http.count();
    QVERIFY(c.t.press("abc_Clos_btn1"));
    QVERIFY(c.t.host->isShown(screens::lobby));
    QVERIFY(c.socket().closedByOwner());
    // Still the one request of the entry: leaving must not ask for the table's state again.
    QCOMPARE(c.t.http.indexesOf("init").size(), 1);
    QVERIFY(c.t.http.count() <= requests + 1);  // the lobby's own credit request
  }
  {
    ClassicTable c;
    c.openRound1(1, 2);
    QVERIFY(c.t.find("abc_Clos_btn").wired(platform::Input::Press, "close"));
    c.runOut();
    c.deliver(dealMessage({2, 3, 4, 5, 6}, 1, 0));
    // One card has landed and the deal is under way. From the end of round 1's betting until the
    // game is over the press must do nothing, and the round 2 phase below checks that open betting
    // does not bring the button back.
    c.t.advance(500);
    c.t.press("abc_Clos_btn");
    QVERIFY(c.t.host->isShown(games::screens::abc));
    c.t.advance(2000);
    c.deliver(phaseMessage(2, 2, 1, -1, 30, {2, 3, 4, 5, 6}, {0, 0}));
    c.t.press("abc_Clos_btn");
    QVERIFY(c.t.host->isShown(games::screens::abc));
  }
}

void TestAndarBaharClassic::enteringTwiceStartsTheSame() {
  ClassicTable c;
  c.openRound1(9);
  c.stake("Andar", 50);
  // Leaves in the middle of betting with 50 on the box, so there is a stake, a house card and a
  // running countdown to clear away.
  c.t.press("abc_Clos_btn");
  QVERIFY(c.t.host->isShown(screens::lobby));
  c.enter();
  QCOMPARE(c.t.tableSockets.size(), 2);
  const auto& s = c.state();
  QCOMPARE(s.main[0], 0.0);
  QCOMPARE(s.Home_Card, 0);
  // The values are those of a first entry. Both handshake flags matter most: one left set would
  // let half a handshake open betting on the second visit.
  QCOMPARE(s.abc_actual_time, 60);
  QVERIFY(!s.server_value_recieved);
  QVERIFY(!s.socket_value_recieved);
  // The play id of the first visit stays until a new init reply replaces it, and none has come
  // yet.
  QCOMPARE(c.table->uniqid(), 7001.0);
  QCOMPARE(c.table->table().flyingCards(), 0);
  QCOMPARE(c.text("Andar.Bet"), QString());
  QVERIFY(!c.t.find("house_card").visible());
  QCOMPARE(c.t.state().uid, 42.0);
}

void TestAndarBaharClassic::tokenNeverTraced() {
  traced.clear();
  // Tracing starts before the table exists and stops after the inner block has destroyed it, so
  // lines from setting up and tearing down are collected as well.
  platform::setTraceEnabled(true);
  platform::setTraceSink(&collect);
  {
    ClassicTable c;
    c.enter();
    c.connect();
    // The error text itself holds the token, so tracing the socket's message word for word would
    // give it away.
    c.socket().raiseError("tok&en went wrong");
  }
  platform::setTraceSink(nullptr);
  platform::setTraceEnabled(false);
  for (const QString& line : traced) {
    // The token has two forms: as it is in the socket message, and with its ampersand as %26 in
    // the request's address. The opening message is looked for by name too, since it carries the
    // token.
    QVERIFY2(!line.contains("tok&en") && !line.contains("tok%26en"), qPrintable(line));
    QVERIFY2(!line.contains("Initial_start"), qPrintable(line));
  }
}

void TestAndarBaharClassic::everyStateDraws() {
  // Each state's controls are drawn; with ABC_SCREENS set the states are also saved for a person to look at.
  const QString out = qEnvironmentVariable("ABC_SCREENS");
  if (!out.isEmpty()) QVERIFY(QDir().mkpath(out));
  ClassicTable c(2500);
  // Checks that each named control really paints something, with the state's name in the failure
  // text. It draws the stage as it is at that moment, so the clock has to be moved to the wanted
  // instant first.
  auto state = [&](const char* shot, const QStringList& drawn) {
    for (const QString& name : drawn) QVERIFY2(c.t.paints(name), qPrintable(QStringLiteral("%1: %2").arg(shot, name)));
    if (!out.isEmpty()) QVERIFY(c.t.stage.renderToFile(out + "/" + shot + ".png"));
  };
  c.openRound1(40, 2);
  c.t.advance(3000);
  c.stake("Andar", 100);
  c.stake("Andar", 50);
  c.stake("Bahar", 10);
  c.tick(2);
  state("abc-betting", {"Bet_Round1.Andar", "Bet_Round1.Bahar", "Txt_Timer", "Txt_Total_Bet", "Txt_Balance1"});
  c.runOut();
  c.deliver(dealMessage({2, 3, 4, 5, 6}, 40, 0));
  // At 1100 ms two cards have landed, at 400 and 800, and the third is in flight, so both side
  // cards are showing.
  c.t.advance(1100);
  state("abc-deal", {"house_card", "andar_card", "bahar_card"});
  c.t.advance(2000);
  // 100, 50 and 10 were staked from 2500, which leaves 2340. The round 2 phase then repeats them
  // as 150 and 10.
  c.answerInit(2340);
  c.deliver(phaseMessage(2, 2, 40, -1, 30, {2, 3, 4, 5, 6}, {150, 10}));
  c.stake("Bet_Round2.Bahar", 100);
  c.t.advance(2500);
  state("abc-round2", {"Bet_Round2.Bahar", "Txt_Timer", "house_card"});
  c.runOut();
  // Bahar holds 10 from round 1 and 100 from round 2, and twice 110 is the 220 given here. Any
  // other amount would end in the network error instead of the win.
  c.deliver(dealMessage({7, 8, 27}, 40, 220, "Bahar"));
  // 1200 ms for three cards of 400 each, then 700 ms to get into the win display.
  c.t.advance(1200 + 700);
  state("abc-win", {"house_card", "bahar_card", "Txt_Total_Win"});
  c.socket().peerClose();
  state("abc-network-error", {"ab_network_error"});
}

QTEST_MAIN(TestAndarBaharClassic)
#include "tst_andar_bahar_classic.moc"
