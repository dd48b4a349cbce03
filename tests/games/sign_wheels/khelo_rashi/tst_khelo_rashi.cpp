/*
 * Drives the Khelo Rashi game through a test terminal whose clock and server replies the test
 * controls. A start reply puts the game at a chosen second of its 120 s period, presses stake and
 * buy, and moving the clock carries it past the marks: a time re-sync at 30 s left, betting closed
 * at 10, the result asked at 5, the spin at 0, then the result show and the next betting phase.
 * Replies are given by request, so a test can make one late, broken or out of order. The order of
 * advance and answer is therefore part of each case.
 */
#include "games/sign_wheels/khelo_rashi/history_pane.h"
#include "games/sign_wheels/khelo_rashi/khelo_rashi.h"
#include "games/kernel/speed_up_spin.h"
#include "platform/display/widget_node.h"
#include "shell/clips/coin_shower.h"
#include "shell/design/controls.h"
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/terminal/test_terminal.h"

#include <QJsonDocument>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using testsupport::TestTerminal;
namespace screens = shell::screens;
using platform::Input;

namespace {

// Compact text of an object, in the form the terminal reads from the network, so that a test can
// build a reply as an object and alter it first.
QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

// The same limit for all 12 signs, in sign order; a test that needs one sign to differ overwrites
// its entry.
QJsonArray limits(double each) {
  QJsonArray a;
  for (int i = 0; i < 12; ++i) a.append(each);
  return a;
}

// A start reply that the game accepts. The time field counts seconds already gone, not seconds
// left: elapsed 115 puts the game 5 s before its draw. The history lists run newest first and are
// matched by index.
QJsonObject startReply(int elapsed, double credit = 1000, double limit = 5000) {
  return {{"status", true},
          {"credit", credit},
          {"win_position", 6},
          {"history", QJsonArray{4, 2}},
          {"history_time", QJsonArray{"13:05", "00:02"}},
          {"history_bonus", QJsonArray{1, 2}},
          {"max_limit", limits(limit)},
          {"game_play", 41},
          {"next_draw", "2024-05-01 13:08:00"},
          {"time", elapsed}};
}

// Enters without the lobby: the reply goes straight to the game's start reader and the screen is
// shown only if that accepts it. The order matters, since the screen is set up from what the
// reader took.
bool enterWith(TestTerminal& t, const QJsonObject& reply) {
  const auto* e = t.host->gameById(QStringLiteral("102"));
  if (!e || !e->takeStartReply(reply)) return false;
  t.host->show(games::screens::kr);
  return true;
}

// Entry with the usual reply, where only the second in the period, the credit and the limit each
// sign gets can differ.
bool enter(TestTerminal& t, int elapsed, double credit = 1000, double limit = 5000) {
  return enterWith(t, startReply(elapsed, credit, limit));
}

// A result for draw 41. The credit is the full balance after the draw, not the amount to add, so
// callers work it out: 935 left after a ticket and 450 won gives 1385. The drawn sign leads the
// history, ahead of the two signs the start reply gave.
QJsonObject resultObject(int sign, double won, double credit, double bonus = 1) {
  return {{"status", true},
          {"credit", credit},
          {"winNumber", sign},
          {"game_play", 41},
          {"next_draw", "2024-05-01 13:10:00"},
          {"bonus", bonus},
          {"won", won},
          {"max_limit", limits(5000)},
          {"history", QJsonArray{sign, 4, 2}},
          {"history_time", QJsonArray{"13:08", "13:05", "00:02"}},
          {"history_bonus", QJsonArray{bonus, 1, 2}}};
}

QString resultReply(int sign, double won, double credit, double bonus = 1) {
  return json(resultObject(sign, won, credit, bonus));
}

// The reply to a bought ticket. The default details are the stakes of the whole-draw test, 10 + 50
// + 5 = 65, and the total is given as text; a test that prints or repeats a ticket passes its own.
QString accepted(const QJsonArray& details = {10, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 5}, const QString& total = "65") {
  return json({{"status", true},
               {"unique_id", "102000042"},
               {"msg", "ok"},
               {"max_limit", limits(5000)},
               {"play_details", details},
               {"draw_time", "2024-05-01 13:08:00"},
               {"bet_time", "2024-05-01 13:06:10"},
               {"total_bet", total}});
}

QString text(TestTerminal& t, const QString& name) { return t.find(name).text(); }
// Betting counts as open when the first cell has its betting handler wired, which is what decides
// whether a press can stake, rather than when it merely looks open.
bool open(TestTerminal& t) { return t.find("kr_betpos0").wired(Input::Press, "betting"); }
// The game's own state, for values the screen doesn't show directly, such as the running timer.
games::KrGroup& group(TestTerminal& t) { return testsupport::gameGroups(*t.host).kr; }

// Enough displayed frames for the speed-up, the 4 s tween and the result show.
void runSpinToResult(TestTerminal& t) { t.advance(1000 + 4100); }

}  // namespace

// The slots share no members: a test that needs a terminal builds its own, and some build several
// to start again from a clean board. A slot with a _data twin runs once for each row, so a failure
// names the row.
class TestKheloRashi : public QObject {
  Q_OBJECT
 private slots:
  void betReplyWithoutLimitsKeepsThem_data();
  void betReplyWithoutLimitsKeepsThem();
  void entry_data();
  void entry();
  void buttonLabelsReadFromAStep();
  void stakeRule_data();
  void stakeRule();
  void tableLimitAndLines();
  void doubleClearRepeatRemove();
  void closedBettingTakesNothing();
  void wholeDrawBoughtPrintedWonClaimed();
  void ticketText();
  void autoSendOrRefundAtTen_data();
  void autoSendOrRefundAtTen();
  void resultPolicy_data();
  void resultPolicy();
  void resultTransportErrors_data();
  void resultTransportErrors();
  void resync_data();
  void resync();
  void lateResultFreezesTheSeconds();
  void betReplyAfterTheResultKeepsTheWin();
  void lateBetReplyDuringTheSpinKeepsBettingClosed();
  void acceptedTicketReopensOnlyBeforeTen_data();
  void acceptedTicketReopensOnlyBeforeTen();
  void betReplies_data();
  void betReplies();
  void startWithoutLimitsCompletesTheSetUp();
  void stopAngles_data();
  void stopAngles();
  void tweenLandsOnEverySign_data();
  void tweenLandsOnEverySign();
  void speedUpSequences();
  void firstAndLaterSpinOnScreen();
  void historyPane_data();
  void historyPane();
  void historyAfterSeveralDraws();
  void claims_data();
  void claims();
  void cancel_data();
  void cancel();
  void leavingDuringEachPhase_data();
  void leavingDuringEachPhase();
  void togglesOutliveTheVisit();
  void everyControlNameExists();
};

// The marks are met on entry as well as by counting down. With 11 s left betting is open, with 10
// it is closed, and with 5 the result is asked at once. The first tick is one less than the
// seconds left: 120 - 20 - 1 = 99.
void TestKheloRashi::entry_data() {
  QTest::addColumn<int>("elapsed");
  QTest::addColumn<bool>("open");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<QString>("firstTick");
  QTest::newRow("time 0") << 0 << true << false << "119";
  QTest::newRow("20 elapsed") << 20 << true << false << "99";
  QTest::newRow("11 left") << 109 << true << false << "10";
  QTest::newRow("10 left") << 110 << false << false << "9";
  QTest::newRow("5 left") << 115 << false << true << "4";
}

void TestKheloRashi::entry() {
  QFETCH(int, elapsed);
  QFETCH(bool, open);
  QFETCH(bool, asked);
  QFETCH(QString, firstTick);
  TestTerminal t;
  QVERIFY(enter(t, elapsed));
  // The 120 s period less the seconds the reply says are gone.
  QCOMPARE(group(t).kr_time_left, 120.0 - elapsed);
  // The leading colons reach the helper, because the fetched column of the same name hides it
  // inside this test.
  QCOMPARE(::open(t), open);
  QCOMPARE(t.lastRequest("win") >= 0, asked);
  QCOMPARE(text(t, "kr_player_txt"), QStringLiteral("Welcome"));
  QCOMPARE(text(t, "kr_unique_id_txt"), QStringLiteral("Game ID: 41"));
  QCOMPARE(text(t, "kr_DrawTime"), QStringLiteral("D.T : 01:08 PM"));
  QCOMPARE(text(t, "kr_balance_txt"), QStringLiteral("1000.00"));
  QCOMPARE(text(t, "kr_info_txt"), open ? QStringLiteral("Place your bets.") : QString());
  QCOMPARE(t.find("kr_Wheel").rotation(), 179.0);  // sign 6 rests at -181
  QCOMPARE(t.find("kr_coin_5").look(), 2);
  QCOMPARE(t.find("kr_betpos3").look(), open ? 2 : 1);
  // The seconds show from entry, before the first tick.
  QCOMPARE(text(t, "kr_Timer_txt"), QString::number(firstTick.toInt() + 1));
  // One second brings the first tick. For the 10 s row this moves from 10 to 9, past a mark that
  // entry has already dealt with.
  t.advance(1000);
  QCOMPARE(text(t, "kr_Timer_txt"), firstTick);
  // The entry's own marks do not fire again on the next tick.
  if (!asked) QCOMPARE(t.lastRequest("win"), -1);
}

// An accepted bet's reply without a usable list keeps the limits in force: 20 a sign still.
void TestKheloRashi::betReplyWithoutLimitsKeepsThem_data() {
  QTest::addColumn<QJsonValue>("list");
  QTest::newRow("no list") << QJsonValue(QJsonValue::Undefined);
  QTest::newRow("null") << QJsonValue();
  // One entry that isn't a number spoils the whole list; the valid 20 beside it isn't taken on its
  // own.
  QTest::newRow("a text entry") << QJsonValue(QJsonArray{20, "x"});
}

void TestKheloRashi::betReplyWithoutLimitsKeepsThem() {
  QFETCH(QJsonValue, list);
  TestTerminal t;
  // A limit of 20 is low enough to be reached in two presses of the 10 coin, so a limit that was
  // lost in the reply would show at the third.
  QVERIFY(enter(t, 0, 1000, 20));
  t.press("kr_coin_10");
  t.press("kr_betpos1");
  t.press("kr_bet_btn");
  // The good reply is parsed back into an object so that only its limit list is changed; the
  // ticket itself stays valid and is accepted.
  QJsonObject reply = QJsonDocument::fromJson(accepted({0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "10").toUtf8()).object();
  if (list.isUndefined())
    reply.remove("max_limit");
  else
    reply["max_limit"] = list;
  QVERIFY(t.answerLast("bet", json(reply)));
  QVERIFY(t.host->isShown(games::screens::kr));
  t.find("kr_msg").setVisible(false);
  // The presses bring the cell to 10, then 20, and the third is refused, which leaves 20 and the
  // message.
  for (int i = 0; i < 3; ++i) t.press("kr_betpos2");
  QCOMPARE(text(t, "kr_betpos2.value_txt"), QStringLiteral("20"));
  QCOMPARE(text(t, "txt_msg"), QStringLiteral("Draw limit reached."));
}

// Each row sets credit, limit and coin so that one rule decides. A stake may equal the limit: 50 +
// 50 = 100 passes. With a balance of 30 and a limit of 40, a 50 coin breaks both rules, and the
// limit's message shows because that rule is checked first.
void TestKheloRashi::stakeRule_data() {
  QTest::addColumn<double>("credit");
  QTest::addColumn<double>("limit");
  QTest::addColumn<int>("coin");
  QTest::addColumn<int>("presses");
  QTest::addColumn<QString>("stake");
  QTest::addColumn<QString>("message");  // empty: none shown
  QTest::newRow("to the limit") << 1000.0 << 100.0 << 50 << 2 << "100"
                                << "";
  QTest::newRow("past the limit") << 1000.0 << 40.0 << 50 << 1 << ""
                                  << "Draw limit reached.";
  QTest::newRow("limit wins over a short balance") << 30.0 << 40.0 << 50 << 1 << ""
                                                   << "Draw limit reached.";
  // A coin of 5 on a balance of 3 stakes nothing and gives no message.
  QTest::newRow("short balance shows nothing") << 3.0 << 100.0 << 5 << 1 << ""
                                               << "";
}

void TestKheloRashi::stakeRule() {
  QFETCH(double, credit);
  QFETCH(double, limit);
  QFETCH(int, coin);
  QFETCH(int, presses);
  QFETCH(QString, stake);
  QFETCH(QString, message);
  TestTerminal t;
  QVERIFY(enter(t, 0, credit, limit));
  t.press(QStringLiteral("kr_coin_%1").arg(coin));
  QCOMPARE(t.find(QStringLiteral("kr_coin_%1").arg(coin)).look(), 2);
  // Coins exclude one another: choosing another coin takes the lit look off the 5 that entry
  // selects.
  QCOMPARE(t.find("kr_coin_5").look(), coin == 5 ? 2 : 1);
  // Hidden by hand, so that a visible message afterwards can only come from the presses on the
  // cell.
  t.find("kr_msg").setVisible(false);
  for (int i = 0; i < presses; ++i) t.press("kr_betpos2");
  QCOMPARE(text(t, "kr_betpos2.value_txt"), stake);
  QCOMPARE(t.find("kr_msg").visible(), !message.isEmpty());
  if (!message.isEmpty()) QCOMPARE(text(t, "txt_msg"), message);
  if (!stake.isEmpty()) {
    QCOMPARE(text(t, "kr_total_bet_txt"), stake);
    // The balance falls as soon as a coin is placed, before anything is sent, which is why
    // clearing or leaving has to give it back.
    QCOMPARE(t.state().game_balance, credit - stake.toDouble());
    QCOMPARE(text(t, "kr_info_txt"), QString());
  }
}

void TestKheloRashi::tableLimitAndLines() {
  TestTerminal t;
  // Each sign may take 200000 and the credit is 300000, so the table's 100000 is the only limit
  // the presses can meet.
  QVERIFY(enter(t, 0, 300000, 200000));
  t.press("kr_coin_1000");
  // 100 presses of 1000 fill the table exactly: the total may equal the maximum, and the next coin
  // on another cell is the first to be refused.
  for (int i = 0; i < 100; ++i) t.press("kr_betpos0");
  QCOMPARE(text(t, "kr_total_bet_txt"), QStringLiteral("100000"));
  t.find("kr_msg").setVisible(false);
  t.press("kr_betpos1");
  QCOMPARE(text(t, "txt_msg"), QStringLiteral("Maximum allowed = 100000"));
  QCOMPARE(text(t, "kr_betpos1.value_txt"), QString());

  // A row whose third member is at its limit stakes the other three and says so.
  TestTerminal r;
  QJsonObject reply = startReply(0);
  QJsonArray l = limits(5000);
  // Cell 6 is the third of row 1, which covers cells 4 to 7. A limit of 0 refuses any stake there,
  // while its neighbours keep 5000.
  l[6] = 0;
  reply["max_limit"] = l;
  QVERIFY(enterWith(r, reply));
  r.press("kr_coin_10");
  r.press("kr_rowBet1");
  for (int i : {4, 5, 7}) QCOMPARE(text(r, QStringLiteral("kr_betpos%1.value_txt").arg(i)), QStringLiteral("10"));
  QCOMPARE(text(r, "kr_betpos6.value_txt"), QString());
  QCOMPARE(text(r, "txt_msg"), QStringLiteral("Draw limit reached."));
  r.press("kr_columnBet3");  // cells 3, 7, 11
  QCOMPARE(text(r, "kr_betpos3.value_txt"), QStringLiteral("10"));
  QCOMPARE(text(r, "kr_betpos7.value_txt"), QStringLiteral("20"));
  QCOMPARE(text(r, "kr_betpos11.value_txt"), QStringLiteral("10"));
  // The row left 10 on cells 4, 5 and 7; the column then added 10 to cells 3, 7 and 11. That makes
  // 30 + 30 = 60, with cell 7 counted in both.
  QCOMPARE(text(r, "kr_total_bet_txt"), QStringLiteral("60"));
}

// Covers the buttons that act on the whole board. Each part has its own terminal, because the
// credit and limits are picked to bring one rule to its edge.
void TestKheloRashi::doubleClearRepeatRemove() {
  TestTerminal t;
  QVERIFY(enter(t, 0, 200, 5000));
  t.press("kr_coin_50");
  t.press("kr_betpos1");
  t.press("kr_betpos2");  // total 100, balance 100: doubling needs more than 200 before
  QCOMPARE(t.state().game_balance, 100.0);
  t.press("kr_doubleup_btn");
  QCOMPARE(text(t, "kr_betpos1.value_txt"), QStringLiteral("50"));

  TestTerminal d;
  // With 150 staked 300.01 is left, just over twice the total, so doubling is allowed. At exactly
  // 300 it would be refused, like the case above.
  QVERIFY(enter(d, 0, 450.01, 150));
  d.press("kr_coin_50");
  d.press("kr_betpos1");
  d.press("kr_betpos1");
  d.press("kr_betpos2");  // 100 and 50: 200 would pass the limit of 150
  d.find("kr_msg").setVisible(false);
  d.press("kr_doubleup_btn");
  QCOMPARE(text(d, "kr_betpos1.value_txt"), QStringLiteral("100"));
  // Doubling goes cell by cell. Cell 1 would become 200, over its limit of 150, and keeps its 100;
  // cell 2 goes from 50 to 100. Only the 50 really added is taken: 450.01 - 200 = 250.01.
  QCOMPARE(text(d, "kr_betpos2.value_txt"), QStringLiteral("100"));
  QCOMPARE(text(d, "txt_msg"), QStringLiteral("Draw limit reached."));
  QCOMPARE(text(d, "kr_total_bet_txt"), QStringLiteral("200"));
  QCOMPARE(d.state().game_balance, 250.01);
  // Right press takes a whole cell back; an empty cell changes nothing.
  d.rightPress("kr_betpos2");
  QCOMPARE(text(d, "kr_betpos2.value_txt"), QString());
  QCOMPARE(d.find("kr_betpos2").look(), 2);
  d.rightPress("kr_betpos9");
  QCOMPARE(text(d, "kr_total_bet_txt"), QStringLiteral("100"));
  d.press("kr_clear_btn");
  // A cleared board shows a total of 0, while a board not yet staked on, or one just bought, shows
  // an empty total.
  QCOMPARE(text(d, "kr_total_bet_txt"), QStringLiteral("0"));
  QCOMPARE(d.state().game_balance, 450.01);

  // Double past the table limit.
  TestTerminal m;
  // Here the balance of 140000 covers the double, but 60000 doubled is 120000, past the table
  // maximum. The table is checked before the signs, so its message shows and no cell changes.
  QVERIFY(enter(m, 0, 200000, 100000));
  m.press("kr_coin_1000");
  for (int i = 0; i < 60; ++i) m.press("kr_betpos0");
  m.press("kr_doubleup_btn");
  QCOMPARE(text(m, "txt_msg"), QStringLiteral("Maximum allowed = 100000"));
  QCOMPARE(text(m, "kr_betpos0.value_txt"), QStringLiteral("60000"));

  // Repeat: only after an accepted ticket, on an empty board, with 11 s or more left.
  TestTerminal r;
  QVERIFY(enter(r, 0));
  // With no accepted ticket in this visit Repeat has nothing to restore, and the total stays empty
  // rather than turning to 0.
  r.click("kr_repeat_btn");
  QCOMPARE(text(r, "kr_total_bet_txt"), QString());
  r.press("kr_coin_10");
  r.press("kr_betpos0");
  r.press("kr_bet_btn");
  QVERIFY(r.answerLast("bet", accepted({10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "10")));
  QVERIFY(open(r));
  r.press("kr_betpos5");
  r.click("kr_repeat_btn");  // a stake on the board: nothing
  QCOMPARE(text(r, "kr_betpos0.value_txt"), QString());
  r.press("kr_clear_btn");
  r.click("kr_repeat_btn");
  QCOMPARE(text(r, "kr_betpos0.value_txt"), QStringLiteral("10"));
  // The bought ticket cost 10 of the 1000, and the repeated stake takes another 10; what was
  // cleared in between came back in full.
  QCOMPARE(r.state().game_balance, 980.0);
  r.press("kr_clear_btn");
  r.advance(109000);  // 11 left
  r.click("kr_repeat_btn");
  QCOMPARE(text(r, "kr_betpos0.value_txt"), QStringLiteral("10"));
  r.press("kr_clear_btn");
  r.advance(1000);  // 10 left: betting closed
  QVERIFY(!open(r));
}

// Entered with 8 s left, between the closing of betting and the asking of the result. Coins and
// the claim button are shut along with the cells, so the 5 coin stays selected and no request
// leaves.
void TestKheloRashi::closedBettingTakesNothing() {
  TestTerminal t;
  QVERIFY(enter(t, 112));
  for (const char* n :
       {"kr_betpos0", "kr_rowBet0", "kr_columnBet0", "kr_coin_100", "kr_doubleup_btn", "kr_bet_btn", "kr_claim_btn"})
    t.press(QLatin1String(n));
  QCOMPARE(text(t, "kr_total_bet_txt"), QString());
  QCOMPARE(t.find("kr_coin_5").look(), 2);
  QCOMPARE(t.lastRequest("bet"), -1);
  QCOMPARE(t.lastRequest("take"), -1);
}

// One period from stake to claim. The amounts follow one another: 1000 - 65 = 935 after the
// ticket, 1385 after the result, and 1835 once the claim's credit is taken.
void TestKheloRashi::wholeDrawBoughtPrintedWonClaimed() {
  TestTerminal t;
  QVERIFY(enter(t, 60));  // 60 s left
  t.press("kr_coin_10");
  t.press("kr_betpos0");
  t.press("kr_coin_50");
  t.press("kr_betpos4");
  t.press("kr_coin_5");
  t.press("kr_betpos11");
  t.press("kr_bet_btn");
  QVERIFY(!open(t));
  // Requests are kept by index and -1 means none was sent, so the index is checked before it is
  // used to read the fields.
  const int bet = t.lastRequest("bet");
  QVERIFY(bet >= 0);
  const auto& req = t.http.requests()[bet];
  QCOMPARE(req.field("bet_values"), QStringLiteral("[10,0,0,0,50,0,0,0,0,0,0,5]"));
  QCOMPARE(req.field("total_bet"), QStringLiteral("65"));
  // The balance sent is the one after the stakes, 1000 - 65, because placing a coin has already
  // debited it.
  QCOMPARE(req.field("current_balance"), QStringLiteral("935"));
  QCOMPARE(req.field("print_stat"), QStringLiteral("2"));
  QCOMPARE(req.field("game_id"), QStringLiteral("102"));
  // The countdown must run on while the ticket is on its way; otherwise a slow reply would put the
  // terminal behind the draw.
  QVERIFY(group(t).kr_time_left > 0 && testsupport::gameGroups(*t.host).kr.kr_timer.running());
  QVERIFY(t.answerLast("bet", accepted()));
  QCOMPARE(text(t, "kr_info_txt"), QStringLiteral("Your Bet has been Accepted and id is : 102000042"));
  QCOMPARE(t.state().unique_id, 102000042.0);
  // Acceptance empties the board without a refund: the cells and the total are blank, but the
  // balance stays at 935.
  QCOMPARE(text(t, "kr_betpos0.value_txt"), QString());
  QCOMPARE(text(t, "kr_total_bet_txt"), QString());
  QCOMPARE(text(t, "kr_balance_txt"), QStringLiteral("935.00"));
  QVERIFY(open(t));
  QCOMPARE(t.http.indexesOf(QStringLiteral("/print")).size(), 1);

  t.advance(55000);  // 5 left: the result is asked
  const int win = t.lastRequest("win");
  QVERIFY(win >= 0);
  QVERIFY(!open(t));
  QVERIFY(t.answerLast("win", resultReply(4, 450, 1385, 2)));
  QCOMPARE(text(t, "kr_balance_txt"), QStringLiteral("935.00"));  // shown at the next betting phase
  t.advance(5000);                                                // 0: the spin begins, and the next period's countdown
  QVERIFY(t.find("kr_Bonus_Anim").visible());
  QVERIFY(!t.find("kr_win_anim").visible());
  t.advance(1000);
  QCOMPARE(text(t, "kr_Timer_txt"), QStringLiteral("119"));
  t.advance(4500);  // the speed-up (17 frames) and the 4 s tween
  // Sign 4 rests at -120. The speed-up takes a little over half a second and the tween 4 s, so the
  // 5.5 s since the spin began leave the wheel at rest and the result on show.
  QCOMPARE(t.find("kr_Wheel").rotation(), -120.0);
  QVERIFY(t.find("kr_win_anim").visible());
  // Icon looks count from 1, so sign 4 uses look 5. The cells have their own looks: 1 closed, 2
  // open, 3 the drawn sign.
  QCOMPARE(t.find("kr_win_anim.icon").look(), 5);
  QCOMPARE(t.find("kr_betpos4").look(), 3);
  QCOMPARE(text(t, "kr_total_win_txt"), QStringLiteral("450"));
  QVERIFY(t.find("krwin_popup").visible());
  QCOMPARE(text(t, "win_txt"), QStringLiteral("450"));
  QVERIFY(t.find("winCoins").visible());
  for (int i = 1; i <= 4; ++i) QVERIFY(t.find(QStringLiteral("kr_wincoin%1").arg(i)).visible());
  // The new countdown already stands well above 10 s, yet betting stays shut until the result show
  // is over.
  QVERIFY(!open(t));
  t.advance(3100);  // the next betting phase
  QVERIFY(open(t));
  // The result reply names the draw it settles, 41, and the label shows the one now open for
  // betting, 42. The start reply's number is shown as it is.
  QCOMPARE(text(t, "kr_unique_id_txt"), QStringLiteral("Game ID: 42"));
  QCOMPARE(text(t, "kr_DrawTime"), QStringLiteral("D.T : 01:10 PM"));
  QCOMPARE(text(t, "kr_balance_txt"), QStringLiteral("1385.00"));
  QCOMPARE(text(t, "kr_info_txt"), QStringLiteral("Place your bets."));
  QCOMPARE(t.find("kr_betpos4").look(), 2);
  QVERIFY(t.find("krwin_popup").visible());  // until betting next closes
  QCOMPARE(games::historyIcons(t.find("kr_hist_pannel")).size(), 3);

  QVERIFY(t.type("kr_Claim_txt", "102000042"));
  t.press("kr_claim_btn");
  QCOMPARE(t.http.requests()[t.lastRequest("take")].field("unique_id"), QStringLiteral("102000042"));
  // The box empties when the claim is sent, without waiting for the reply, so a second press can't
  // send the same number again.
  QCOMPARE(text(t, "kr_Claim_txt"), QString());
  QVERIFY(t.answerLast("take", json({{"status", true}, {"total_won", 450}, {"credit", 1835}})));
  QCOMPARE(text(t, "kr_info_txt"), QStringLiteral("Win points : 450"));
  QCOMPARE(text(t, "txt_msg"), QStringLiteral("Win points : 450"));
  QCOMPARE(text(t, "kr_balance_txt"), QStringLiteral("1835.00"));
  QVERIFY(t.type("kr_Claim_txt", "102000042", true));
  QVERIFY(t.answerLast("take", json({{"status", false}, {"msg", "Ticket already claimed"}})));
  QCOMPARE(text(t, "kr_info_txt"), QStringLiteral("Ticket already claimed"));
  // A refused claim shows the server's text and leaves the balance alone.
  QCOMPARE(t.state().game_balance, 1835.0);
  QVERIFY2(t.stage.missingNames().isEmpty(), qPrintable(t.stage.missingNames().values().join(',')));
}

void TestKheloRashi::ticketText() {
  TestTerminal t;
  t.state().printName = QStringLiteral("ab12");
  QVERIFY(enter(t, 0));
  t.press("kr_coin_10");
  t.press("kr_betpos0");
  t.press("kr_bet_btn");
  // The details differ on purpose from the single 10 staked on the board: the printed lines follow
  // the reply, not the cells. One stake comes as text and the total as 65.00, and both must print
  // as plain numbers.
  QVERIFY(t.answerLast("bet", accepted({10, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, "5"}, "65.00")));
  const auto prints = t.http.indexesOf(QStringLiteral("/print"));
  QCOMPARE(prints.size(), 1);
  const QJsonObject body = t.http.requests()[prints[0]].jsonDocument().object();
  QCOMPARE(body.value("code").toString(), QStringLiteral("102000042"));
  const QString expected = QStringLiteral(
                               "For Amusement Only\nab12\nGN  : KR\nDT  : 2024-05-01 13:08:00\nTT  : 2024-05-01 "
                               "13:06:10\nTP  : 65\n\n") +
                           QStringLiteral("I         P        I         P\n") +
                           QStringLiteral("मे       10        सिं      50\n") +
                           QStringLiteral("मी        5                   \n");
  QCOMPARE(body.value("content").toString(), expected);

  // The print toggle off prints nothing; the auto-claim toggle only changes print_stat.
  t.press("kr_print_enable_btn");
  t.press("kr_autoclaim_enable_btn");
  t.press("kr_betpos0");
  t.press("kr_bet_btn");
  // Both toggles are off here, where the whole-draw test sent 2 with both on.
  QCOMPARE(t.http.requests()[t.lastRequest("bet")].field("print_stat"), QStringLiteral("1"));
  QVERIFY(t.answerLast("bet", accepted()));
  QCOMPARE(t.http.indexesOf(QStringLiteral("/print")).size(), 1);
  // A ticket the printer cannot be given says so and stays bought.
  t.press("kr_print_enable_btn");
  t.press("kr_betpos0");
  t.press("kr_bet_btn");
  // This reply has an id but no play details or times, so there is no ticket to print. The
  // purchase still stands and the id is shown for the player to note.
  QVERIFY(t.answerLast("bet", json({{"status", true}, {"unique_id", 77}, {"max_limit", limits(5000)}})));
  QCOMPARE(text(t, "kr_info_txt"), QStringLiteral("Ticket not printed: 77"));
  QVERIFY(t.host->isShown(games::screens::kr));
}

// What happens to a stake still on the board when betting closes. With printing off it is sent for
// the player, with printing on it is given back, and a ticket already on its way is neither sent
// twice nor refunded.
void TestKheloRashi::autoSendOrRefundAtTen_data() {
  QTest::addColumn<bool>("printing");
  QTest::addColumn<bool>("inFlight");
  QTest::addColumn<bool>("sent");
  QTest::addColumn<double>("balance");
  QTest::newRow("printing off: sent") << false << false << true << 950.0;
  QTest::newRow("printing on: refunded") << true << false << false << 1000.0;
  QTest::newRow("in flight: kept") << true << true << false << 950.0;
}

void TestKheloRashi::autoSendOrRefundAtTen() {
  QFETCH(bool, printing);
  QFETCH(bool, inFlight);
  QFETCH(bool, sent);
  QFETCH(double, balance);
  TestTerminal t;
  QVERIFY(enter(t, 100));  // 20 left
  if (!printing) t.press("kr_print_enable_btn");
  t.press("kr_coin_50");
  t.press("kr_betpos3");
  if (inFlight) t.press("kr_bet_btn");
  // Taken after the optional bet press, so the later comparison sees only a request made by the 10
  // s mark itself.
  const int before = t.lastRequest("bet");
  t.advance(10000);  // 10 left
  QVERIFY(!open(t));
  QCOMPARE(t.lastRequest("bet") > before, sent);
  QCOMPARE(t.state().game_balance, balance);
  // A sent stake stays on its cell until the reply comes, since no reply is given in this test;
  // only the refund empties it.
  QCOMPARE(text(t, "kr_betpos3.value_txt"), inFlight || sent ? QStringLiteral("50") : QString());
  QCOMPARE(t.find("kr_Timer_txt").node()->textColor(), QColor::fromRgb(0xFF0000));
}

// How each answer to the result request ends the visit or lets it go on. A status must be the
// boolean true: the number 1 closes the game. Signs run from 0 to 11, so 12 is refused. A missing
// credit closes the game, but missing limits don't.
void TestKheloRashi::resultPolicy_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<bool>("stays");
  QTest::newRow("true") << resultReply(9, 0, 1000) << true;
  QTest::newRow("false with fail") << json({{"status", false}, {"msg", "fail"}}) << false;
  QTest::newRow("false otherwise") << json({{"status", false}, {"msg", "later"}}) << false;
  QTest::newRow("another status") << json({{"status", "maybe"}}) << false;
  QTest::newRow("status 1") << json({{"status", 1}}) << false;
  QTest::newRow("unreadable") << QStringLiteral("<html>") << false;
  QTest::newRow("sign out of range") << resultReply(12, 0, 1000) << false;
  QJsonObject noCredit = resultObject(3, 0, 1000);
  noCredit.remove("credit");
  QTest::newRow("credit missing") << json(noCredit) << false;
  QJsonObject noLimits = resultObject(3, 0, 1000);
  noLimits.remove("max_limit");
  QTest::newRow("limits missing") << json(noLimits) << true;
}

void TestKheloRashi::resultPolicy() {
  QFETCH(QString, reply);
  QFETCH(bool, stays);
  TestTerminal t;
  QVERIFY(enter(t, 115));
  // Three waits first: asked four times, one second apart.
  for (int i = 0; i < 3; ++i) {
    const int asked = t.lastRequest("win");
    QVERIFY(t.answerLast("win", json({{"status", "wait"}})));
    // A wait is followed by a new request after exactly 1000 ms: at 999 the last request is still
    // the old one.
    t.advance(999);
    QCOMPARE(t.lastRequest("win"), asked);
    t.advance(1);
    QVERIFY(t.lastRequest("win") > asked);
  }
  QCOMPARE(t.http.indexesOf(QStringLiteral("/api/win")).size(), 4);
  QVERIFY(t.answerLast("win", reply));
  QCOMPARE(t.host->isShown(games::screens::kr), stays);
  // Being sent to the lobby must also stop the countdown, or its marks would go on acting for a
  // game that is no longer shown.
  if (!stays) {
    QVERIFY(t.host->isShown(screens::lobby));
    QVERIFY(!group(t).kr_timer.running());
  }
}

void TestKheloRashi::resultTransportErrors_data() {
  QTest::addColumn<int>("errors");
  QTest::addColumn<bool>("stays");
  QTest::newRow("four, then the result") << 4 << true;
  QTest::newRow("five close the game") << 5 << false;
}

void TestKheloRashi::resultTransportErrors() {
  QFETCH(int, errors);
  QFETCH(bool, stays);
  TestTerminal t;
  QVERIFY(enter(t, 115));
  // A wait in between gives the next asking a fresh budget.
  QVERIFY(t.http.fail(QStringLiteral("down"), t.lastRequest("win")));
  QVERIFY(t.answerLast("win", json({{"status", "wait"}})));
  t.advance(1000);
  // The failure before the wait makes five in all in the first row, and the game still stays. The
  // count therefore starts again with each new asking, and only five in a row close the game.
  for (int i = 0; i < errors; ++i) QVERIFY(t.http.fail(QStringLiteral("down"), t.lastRequest("win")));
  QCOMPARE(t.host->isShown(games::screens::kr), stays);
  if (stays) {
    QVERIFY(t.answerLast("win", resultReply(2, 0, 1000)));
    QVERIFY(group(t).kr_win_position == 2);
  }
}

// The server sends seconds elapsed, compared with the terminal's 30 s left. At 95 the server has
// 25 left and the terminal takes that over; at 85 it has 35, and the terminal keeps its own count;
// at 80 it has 40, too far apart, and the game closes.
void TestKheloRashi::resync_data() {
  QTest::addColumn<int>("seconds");
  QTest::addColumn<QString>("after");  // the seconds shown on the next tick; empty: closed
  QTest::addColumn<bool>("closedBetting");
  QTest::addColumn<bool>("asked");
  QTest::newRow("server ahead: adopt 25") << 95 << "24" << false << false;
  QTest::newRow("server level: adopt 30") << 90 << "29" << false << false;
  QTest::newRow("server 5 behind: keep") << 85 << "29" << false << false;
  QTest::newRow("server 10 behind: close") << 80 << "" << false << false;
  // Adopting 120 - 112 = 8 jumps over the 10 s mark, so its work has to be done at the jump; no
  // later tick would ever show 10. The row below jumps over the 5 s mark as well.
  QTest::newRow("past 10: betting closes at once") << 112 << "7" << true << false;
  QTest::newRow("past 10 and 5: the result is asked") << 117 << "2" << true << true;
}

void TestKheloRashi::resync() {
  QFETCH(int, seconds);
  QFETCH(QString, after);
  QFETCH(bool, closedBetting);
  QFETCH(bool, asked);
  TestTerminal t;
  QVERIFY(enter(t, 0));
  t.press("kr_print_enable_btn");  // printing off: the stake is sent at 10 s
  t.press("kr_coin_50");
  t.press("kr_betpos7");
  t.advance(90000);  // 30 left
  const int time = t.lastRequest("time");
  QVERIFY(time >= 0);
  QCOMPARE(t.http.requests()[time].field("game_id"), QStringLiteral("102"));
  QVERIFY(t.answerLast("time", json({{"status", true}, {"seconds", seconds}})));
  if (after.isEmpty()) {
    QVERIFY(t.host->isShown(screens::lobby));
    return;
  }
  QCOMPARE(!open(t), closedBetting);
  // With printing off, closing sends the stake that is on the board, so a bet request shows that
  // the jump did the full work of the mark.
  QCOMPARE(t.lastRequest("bet") >= 0, closedBetting);
  QCOMPARE(t.lastRequest("win") >= 0, asked);
  t.advance(1000);
  QCOMPARE(text(t, "kr_Timer_txt"), after);
  // A re-sync that fails on the way is ignored.
  TestTerminal f;
  QVERIFY(enter(f, 0));
  f.advance(90000);
  QVERIFY(f.http.fail(QStringLiteral("down"), f.lastRequest("time")));
  QVERIFY(f.host->isShown(games::screens::kr));
}

// A result that comes after the countdown has ended. The wheel turns at full speed and the seconds
// stand at 0 in red until the reply is in, and only then does the wheel slow down to its sign.
void TestKheloRashi::lateResultFreezesTheSeconds() {
  TestTerminal t;
  QVERIFY(enter(t, 115));
  t.advance(5000);  // the countdown ends without a result
  QVERIFY(t.find("kr_Bonus_Anim").visible());
  t.advance(2000);
  QCOMPARE(text(t, "kr_Timer_txt"), QStringLiteral("0"));
  QCOMPARE(t.find("kr_Timer_txt").node()->textColor(), QColor::fromRgb(0xFF0000));
  const double spinning = t.find("kr_Wheel").rotation();
  t.advance(100);
  QVERIFY(t.find("kr_Wheel").rotation() != spinning);  // full speed meanwhile
  QVERIFY(t.answerLast("win", resultReply(8, 0, 1000)));
  t.advance(1000);
  // The next countdown began with the spin and ran on unseen. About 3.1 s have passed since then,
  // so the display picks up at 120 - 3 = 117 instead of starting from 120.
  QCOMPARE(text(t, "kr_Timer_txt"), QStringLiteral("117"));
  t.advance(4200);
  QCOMPARE(t.find("kr_Wheel").rotation(), 120.0);
  QVERIFY(!t.find("krwin_popup").visible());
  QCOMPARE(text(t, "kr_total_win_txt"), QStringLiteral("0"));
}

// The two replies cross: the result, with its win, lands before the acceptance of the ticket.
// Accepting clears the board, but must not clear the win waiting to be shown, nor replace the
// credit of 990 + 90 = 1080.
void TestKheloRashi::betReplyAfterTheResultKeepsTheWin() {
  TestTerminal t;
  QVERIFY(enter(t, 90));  // 30 left
  t.press("kr_coin_10");
  t.press("kr_betpos1");
  t.press("kr_bet_btn");
  const int bet = t.lastRequest("bet");
  t.advance(25000);  // 5 left
  QVERIFY(t.answerLast("win", resultReply(1, 90, 1080)));
  QVERIFY(t.http.answer(accepted({0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "10"), bet));
  QVERIFY(!open(t));
  t.advance(5000);
  runSpinToResult(t);
  QCOMPARE(text(t, "kr_total_win_txt"), QStringLiteral("90"));
  QVERIFY(t.find("krwin_popup").visible());
  QVERIFY(t.find("winCoins").visible());
  t.advance(3100);
  QCOMPARE(t.state().game_balance, 1080.0);
}

// During the spin the new countdown stands near 120, so the seconds alone would say that betting
// may reopen. The accepted ticket must look at the phase too, and leave reopening to the end of
// the result show.
void TestKheloRashi::lateBetReplyDuringTheSpinKeepsBettingClosed() {
  TestTerminal t;
  QVERIFY(enter(t, 100));
  t.press("kr_coin_10");
  t.press("kr_betpos1");
  t.press("kr_bet_btn");
  const int bet = t.lastRequest("bet");
  t.advance(15000);
  QVERIFY(t.answerLast("win", resultReply(2, 0, 990)));
  t.advance(5000);  // the spin, with 120 s on the new countdown
  QVERIFY(t.http.answer(accepted({0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "10"), bet));
  QVERIFY(!open(t));
  runSpinToResult(t);
  QVERIFY(!open(t));
  t.advance(3100);
  QVERIFY(open(t));
  QCOMPARE(t.state().game_balance, 990.0);
}

void TestKheloRashi::acceptedTicketReopensOnlyBeforeTen_data() {
  QTest::addColumn<int>("left");  // seconds left when the bet reply lands
  QTest::addColumn<bool>("reopens");
  QTest::newRow("15 left") << 15 << true;
  QTest::newRow("11 left") << 11 << true;
  QTest::newRow("10 left") << 10 << false;
  QTest::newRow("8 left") << 8 << false;
}

void TestKheloRashi::acceptedTicketReopensOnlyBeforeTen() {
  QFETCH(int, left);
  QFETCH(bool, reopens);
  TestTerminal t;
  QVERIFY(enter(t, 100));  // 20 left
  t.press("kr_coin_10");
  t.press("kr_betpos1");
  t.press("kr_bet_btn");
  const int bet = t.lastRequest("bet");
  t.advance((20 - left) * 1000);
  // Confirms the second at which the reply lands, as one tick either way would change the outcome
  // at 11 and 10.
  QCOMPARE(group(t).kr_time_remaining, left);
  QVERIFY(t.http.answer(accepted({0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "10"), bet));
  QCOMPARE(text(t, "kr_info_txt"), QStringLiteral("Your Bet has been Accepted and id is : 102000042"));
  QCOMPARE(open(t), reopens);
  for (int i = 0; i < 12; ++i) QCOMPARE(t.find(QStringLiteral("kr_betpos%1").arg(i)).look(), reopens ? 2 : 1);
  // Repeat restakes the accepted board only while betting is open; a closed cell takes nothing.
  t.click("kr_repeat_btn");
  t.press("kr_betpos5");
  QCOMPARE(text(t, "kr_betpos1.value_txt"), reopens ? QStringLiteral("10") : QString());
  QCOMPARE(text(t, "kr_betpos5.value_txt"), reopens ? QStringLiteral("10") : QString());
  // Open, the repeat and one more coin take 10 each from 990 and leave 970; closed, both do
  // nothing.
  QCOMPARE(t.state().game_balance, reopens ? 970.0 : 990.0);
}

// A failed purchase ends the visit. An expired session goes to the login screen, while a refusal,
// an unreadable reply or a transport error goes to the lobby; unlike the result request, a bet
// isn't sent again.
void TestKheloRashi::betReplies_data() {
  QTest::addColumn<QString>("outcome");  // a reply, or "fail"
  QTest::addColumn<QString>("screen");
  QTest::newRow("expired") << json({{"status", false}, {"msg", "Expired"}}) << screens::login;
  QTest::newRow("refused") << json({{"status", false}, {"msg", "Limit exceeded"}}) << screens::lobby;
  QTest::newRow("status 1") << json({{"status", 1}, {"unique_id", "7"}}) << screens::lobby;
  QTest::newRow("unreadable") << QStringLiteral("<html>") << screens::lobby;
  QTest::newRow("transport error") << QStringLiteral("fail") << screens::lobby;
}

void TestKheloRashi::betReplies() {
  QFETCH(QString, outcome);
  QFETCH(QString, screen);
  TestTerminal t;
  QVERIFY(enter(t, 0));
  t.press("kr_bet_btn");
  QCOMPARE(text(t, "kr_info_txt"), QStringLiteral("Bet must be 5 or more !"));
  QCOMPARE(t.lastRequest("bet"), -1);
  t.press("kr_coin_10");
  t.press("kr_betpos1");
  t.press("kr_bet_btn");
  // The second press comes while the first bet is still unanswered and must not buy a second
  // ticket.
  t.press("kr_bet_btn");
  QCOMPARE(t.http.indexesOf(QStringLiteral("/api/bet")).size(), 1);
  const int bet = t.lastRequest("bet");
  QVERIFY(outcome == "fail" ? t.http.fail(QStringLiteral("down"), bet) : t.http.answer(outcome, bet));
  QVERIFY(t.host->isShown(screen));
  QVERIFY(!group(t).kr_timer.running());
}

void TestKheloRashi::startWithoutLimitsCompletesTheSetUp() {
  TestTerminal t;
  QJsonObject reply = startReply(0);
  reply.remove("max_limit");
  QVERIFY(enterWith(t, reply));
  // Close has to be wired even though the limits never came; otherwise the player would be held in
  // a game that takes no stakes.
  QVERIFY(t.find("kr_close").wired(Input::Press, "close"));
  t.find("kr_msg").setVisible(false);
  t.press("kr_betpos0");
  QCOMPARE(text(t, "kr_betpos0.value_txt"), QString());
  // With no limit known for a sign a press does nothing and shows nothing, unlike a limit of 0,
  // which gives the message.
  QVERIFY(!t.find("kr_msg").visible());
  QCOMPARE(t.state().game_balance, 1000.0);
  t.press("kr_close");
  QVERIFY(t.host->isShown(screens::lobby));

  // A short list limits only the signs it covers.
  TestTerminal s;
  QJsonObject shortList = startReply(0);
  // Two entries cover signs 0 and 1. Sign 1 takes the 5 coin selected on entry, and sign 2, beyond
  // the list, takes nothing.
  shortList["max_limit"] = QJsonArray{100, 100};
  QVERIFY(enterWith(s, shortList));
  s.press("kr_betpos1");
  s.press("kr_betpos2");
  QCOMPARE(text(s, "kr_betpos1.value_txt"), QStringLiteral("5"));
  QCOMPARE(text(s, "kr_betpos2.value_txt"), QString());
}

// The stop is the sign's rest angle carried forward by whole turns into the range from 1080 up to,
// but not including, 1440. Sign 6 rests at -181, so it stops at 1440 - 181 = 1259; sign 0 rests at
// 0 and stops at 1080.
void TestKheloRashi::stopAngles_data() {
  QTest::addColumn<int>("sign");
  QTest::addColumn<double>("stop");
  QTest::newRow("aries") << 0 << 1080.0;
  QTest::newRow("taurus") << 1 << 1409.0;
  QTest::newRow("libra") << 6 << 1259.0;
  QTest::newRow("scorpio") << 7 << 1230.0;
  QTest::newRow("pisces") << 11 << 1110.0;
}

void TestKheloRashi::stopAngles() {
  QFETCH(int, sign);
  QFETCH(double, stop);
  QCOMPARE(games::stopAngle(games::sign(sign).restAngle), stop);
  for (int i = 0; i < games::kSigns; ++i) {
    const double s = games::stopAngle(games::sign(i).restAngle);
    QVERIFY(s >= 1080 && s < 1440);
    // Adding whole turns must not change where the wheel is seen to stand.
    QCOMPARE(games::displayAngle(s), games::displayAngle(games::sign(i).restAngle));
  }
  // Displayed angles are folded into the half turn either side of 0: -181 becomes 179, -190
  // becomes 170, and 540 keeps the positive end, 180.
  QCOMPARE(games::displayAngle(-181), 179.0);
  QCOMPARE(games::displayAngle(540), 180.0);
  QCOMPARE(games::displayAngle(-190), 170.0);
}

void TestKheloRashi::tweenLandsOnEverySign_data() {
  QTest::addColumn<int>("sign");
  QTest::addColumn<double>("from");
  // Both starts lie half a degree from the half turn, where the displayed angle changes sign and a
  // wrong fold would send the tween astray.
  for (int s = 0; s < games::kSigns; ++s)
    for (double from : {179.5, -179.5}) QTest::addRow("%d from %.1f", s, from) << s << from;
}

void TestKheloRashi::tweenLandsOnEverySign() {
  QFETCH(int, sign);
  QFETCH(double, from);
  TestTerminal t;
  QVERIFY(enter(t, 115));
  QVERIFY(t.answerLast("win", resultReply(sign, 0, 1000)));
  t.find("kr_Wheel").setRotation(from - 92);  // the first spin turns 92 degrees before it stops
  t.advance(5000);
  // 16 frames at 30 a second take 533 ms, and 5 ms more lets the last one show without reaching
  // the seventeenth, where the tween starts.
  t.advance(16 * 1000 / 30 + 5);
  // The tween starts from the angle as the display keeps it.
  QVERIFY(std::abs(t.find("kr_Wheel").rotation() - from) < 1e-6);
  t.advance(4100);
  QCOMPARE(t.find("kr_Wheel").rotation(), games::displayAngle(games::sign(sign).restAngle));
  QCOMPARE(t.find(QStringLiteral("kr_betpos%1").arg(sign)).look(), 3);
}

void TestKheloRashi::speedUpSequences() {
  QList<double> steps;
  bool in = false;
  // The spin is given two callbacks: one turns the wheel by a step, the other says whether the
  // result is in. Here they record the steps and read a local flag, so no screen or clock is
  // needed.
  games::SpeedUpSpin spin({[&](double s) { steps << s; }, [&] { return in; }});
  spin.restart({2, 0.5, 10});
  in = true;
  while (spin.frame()) {
  }
  // From 2 upward by 0.5, the sixteen steps end at 9.5. With the result already in, the spin stops
  // on reaching 10 without taking a step at that speed, and the steps add up to (2 + 9.5) x 8 = 92
  // degrees.
  QCOMPARE(steps.size(), 16);
  QCOMPARE(steps.first(), 2.0);
  QCOMPARE(steps.last(), 9.5);
  double sum = 0;
  for (double s : steps) sum += s;
  QCOMPARE(sum, 92.0);
  QCOMPARE(spin.phase(), games::SpeedUpSpin::Phase::Stopping);

  // A later spin, the result two frames after full speed.
  steps.clear();
  in = false;
  spin.restart({1, 0.5, 3});
  for (int i = 0; i < 6; ++i) QVERIFY(spin.frame());
  // The fifth step reaches full speed, and without a result the spin keeps repeating it.
  QCOMPARE(steps, (QList<double>{1, 1.5, 2, 2.5, 3, 3}));
  in = true;
  QVERIFY(spin.frame());  // marked on the frame it is in
  // The frame that returns false turns nothing, which is why seven steps are recorded for eight
  // calls.
  QVERIFY(!spin.frame());
  QCOMPARE(steps.size(), 7);
}

void TestKheloRashi::firstAndLaterSpinOnScreen() {
  TestTerminal t;
  QVERIFY(enter(t, 115));
  QVERIFY(t.answerLast("win", resultReply(0, 0, 1000)));
  // Starting from 0 makes the angle read below equal to the degrees the spin has turned.
  t.find("kr_Wheel").setRotation(0);
  t.advance(5000);
  t.advance(16 * 1000 / 30 + 5);
  QVERIFY(std::abs(t.find("kr_Wheel").rotation() - 92) < 1e-6);
  QCOMPARE(t.host->scheduler().framesShown() > 0, true);
  t.advance(4200 + 3100);
  QCOMPARE(t.find("kr_Wheel").rotation(), 0.0);
  // The next draw starts slower and reaches full speed at 3.
  const int firstAsk = t.lastRequest("win");
  while (t.lastRequest("win") == firstAsk) t.advance(1000);
  QVERIFY(t.answerLast("win", resultReply(0, 0, 1000)));
  while (!t.find("kr_Bonus_Anim").visible()) t.advance(1);
  // Four frames of the later spin turn 1 + 1.5 + 2 + 2.5 = 7 degrees from the rest at 0; the first
  // spin's speeds would already have turned 11.
  t.advance(4 * 1000 / 30 + 5);
  QVERIFY2(std::abs(t.find("kr_Wheel").rotation() - 7) < 1e-6,
           qPrintable(QString::number(t.find("kr_Wheel").rotation())));
}

// The reply lists the newest draw first and the pane puts it last, so signs 3 and 7 appear as
// looks 8 and 4, each look being the sign plus one. A null or out-of-range sign is dropped with
// its own time, and the other times stay with their signs. 00:15 reads 12.15, and a time with
// seconds is left blank.
void TestKheloRashi::historyPane_data() {
  QTest::addColumn<QJsonArray>("history");
  QTest::addColumn<QJsonArray>("times");
  QTest::addColumn<QList<int>>("looks");  // left to right
  QTest::addColumn<QStringList>("shown");
  QTest::newRow("empty") << QJsonArray{} << QJsonArray{} << QList<int>{} << QStringList{};
  QTest::newRow("a null entry") << QJsonArray{3, QJsonValue(), 7} << QJsonArray{"14:05", "x", "00:15"}
                                << QList<int>{8, 4} << QStringList{"12.15", "02.05"};
  QTest::newRow("a time with seconds") << QJsonArray{"5"} << QJsonArray{"14:05:00"} << QList<int>{6} << QStringList{""};
  QTest::newRow("a sign out of range") << QJsonArray{12, 1} << QJsonArray{"10:00", "11:00"} << QList<int>{2}
                                       << QStringList{"11.00"};
}

void TestKheloRashi::historyPane() {
  QFETCH(QJsonArray, history);
  QFETCH(QJsonArray, times);
  QFETCH(QList<int>, looks);
  QFETCH(QStringList, shown);
  TestTerminal t;
  QJsonObject reply = startReply(0);
  reply["history"] = history;
  reply["history_time"] = times;
  QVERIFY(enterWith(t, reply));
  auto pane = t.find("kr_hist_pannel");
  auto icons = games::historyIcons(pane);
  QCOMPARE(icons.size(), looks.size());
  // The icons are sorted by position, because the order in which they are found need not be their
  // order on screen.
  std::sort(icons.begin(), icons.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  for (int i = 0; i < icons.size(); ++i) {
    QCOMPARE(icons[i]->x(), i * games::kHistoryIconPitch);
    QCOMPARE(games::historyIconLook(icons[i]), looks[i]);
    QCOMPARE(games::historyIconTime(icons[i]), shown[i]);
    QCOMPARE(games::historyIconBonus(icons[i]), QString());
  }
  QScrollArea* area = games::historyScrollPane(pane);
  QVERIFY(area);
  // The pane rests at its right end, where the newest draw is.
  QCOMPARE(area->horizontalScrollBar()->value(), area->horizontalScrollBar()->maximum());
}

void TestKheloRashi::historyAfterSeveralDraws() {
  TestTerminal t;
  QVERIFY(enter(t, 115));
  QJsonArray history{0, 4, 2};
  QJsonArray times{"13:08", "13:05", "00:02"};
  for (int draw = 0; draw < 18; ++draw) {
    QJsonObject r = resultObject(draw % 12, 0, 1000);
    history.prepend(draw % 12);
    times.prepend(QStringLiteral("%1:%2").arg(13 + draw / 30).arg(10 + draw, 2, 10, QLatin1Char('0')));
    r["history"] = history;
    r["history_time"] = times;
    QVERIFY(t.answerLast("win", json(r)));
    // A whole period later the game is again 5 s before a draw and has asked for its result, so
    // the next round has a request to answer.
    t.advance(120000);
  }
  auto icons = games::historyIcons(t.find("kr_hist_pannel"));
  QCOMPARE(icons.size(), 21);  // the last result's list, shown after its draw's show
  QWidget* rightmost =
      *std::max_element(icons.begin(), icons.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  QCOMPARE(rightmost->x(), 20 * games::kHistoryIconPitch);
  // The eighteenth and last draw is sign 17 % 12 = 5, shown as look 6, at 13:10 plus 17 minutes.
  QCOMPARE(games::historyIconLook(rightmost), 17 % 12 + 1);
  QCOMPARE(games::historyIconTime(rightmost), QStringLiteral("01.27"));
  QScrollArea* area = games::historyScrollPane(t.find("kr_hist_pannel"));
  QVERIFY(area->horizontalScrollBar()->maximum() > 0);
  QCOMPARE(area->horizontalScrollBar()->value(), area->horizontalScrollBar()->maximum());
}

// The amount won may come as text or as a number. An unknown status is passed over in silence, but
// an unreadable reply, a paid claim without credit or a transport error closes the game.
void TestKheloRashi::claims_data() {
  QTest::addColumn<QString>("reply");  // empty: no reply; "fail": transport error
  QTest::addColumn<QString>("info");
  QTest::addColumn<bool>("stays");
  QTest::newRow("paid") << json({{"status", true}, {"total_won", "90"}, {"credit", 1090}}) << "Win points : 90" << true;
  QTest::newRow("refused") << json({{"status", false}, {"msg", "Invalid ticket id"}}) << "Invalid ticket id" << true;
  QTest::newRow("other status") << json({{"status", "x"}}) << "" << true;
  QTest::newRow("unreadable") << "<html>"
                              << "" << false;
  QTest::newRow("paid without credit") << json({{"status", true}, {"total_won", 5}}) << "" << false;
  QTest::newRow("transport error") << "fail"
                                   << "" << false;
}

void TestKheloRashi::claims() {
  QFETCH(QString, reply);
  QFETCH(QString, info);
  QFETCH(bool, stays);
  TestTerminal t;
  QVERIFY(enter(t, 0));
  t.press("kr_claim_btn");
  QCOMPARE(text(t, "kr_info_txt"), QStringLiteral("Specify your ticket id"));
  QCOMPARE(t.lastRequest("take"), -1);
  t.press("kr_coin_10");
  t.press("kr_betpos0");  // a stake on the board stays debited
  // The last draw's win still shows.
  t.find("krwin_popup").setVisible(true);
  shell::clips::playCoinShower(t.find("winCoins"));
  QVERIFY(t.type("kr_Claim_txt", " 1020 7", true));
  const int take = t.lastRequest("take");
  // The id goes out just as typed, spaces included; judging it is left to the server.
  QCOMPARE(t.http.requests()[take].field("unique_id"), QStringLiteral(" 1020 7"));
  QVERIFY(reply == "fail" ? t.http.fail(QStringLiteral("down"), take) : t.http.answer(reply, take));
  QCOMPARE(t.host->isShown(games::screens::kr), stays);
  if (!info.isEmpty()) {
    QCOMPARE(text(t, "kr_info_txt"), info);
    // The claim's message takes the place of the win's pop-up and coins.
    QCOMPARE(text(t, "txt_msg"), info);
    QVERIFY(!t.find("krwin_popup").visible());
    QVERIFY(!t.find("winCoins").visible());
  }
  // The server's credit of 1090 knows nothing of the 10 still on the board, so the balance shown
  // is 1080.
  if (info.startsWith("Win")) QCOMPARE(t.state().game_balance, 1080.0);
}

void TestKheloRashi::cancel_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<QString>("info");
  QTest::addColumn<double>("balance");
  QTest::addColumn<bool>("stays");
  QTest::newRow("cancelled") << json({{"status", true},
                                      {"credit", 1065},
                                      {"unique_id", "102000042"},
                                      {"draw_time", "2024-05-01 13:08:00"},
                                      {"cancel_time", "2024-05-01 13:07:00"},
                                      {"ticket_time", "2024-05-01 13:06:10"},
                                      {"total_bet", "65.00"}})
                             << "" << 1065.0 << true;
  QTest::newRow("refused") << json({{"status", false}, {"msg", "no"}}) << "Ticket Cancel failed." << 1000.0 << true;
  QTest::newRow("unreadable") << "<html>"
                              << "" << 1000.0 << false;
  // A transport error leaves the game open here, where it would close it for a bet or a claim.
  QTest::newRow("transport error") << "fail"
                                   << "" << 1000.0 << true;
}

void TestKheloRashi::cancel() {
  QFETCH(QString, reply);
  QFETCH(QString, info);
  QFETCH(double, balance);
  QFETCH(bool, stays);
  TestTerminal t;
  QVERIFY(enter(t, 0));
  auto* game = games::kheloRashi(*t.host);
  QVERIFY(game);
  // Called on the game directly, with the id that a button press would otherwise have to supply.
  game->kr_cancel_ticket_fn(QStringLiteral("102000042"));
  const int req = t.lastRequest("cancelbet");
  QVERIFY(req >= 0);
  const auto& r = t.http.requests()[req];
  QCOMPARE(r.field("unique_id"), QStringLiteral("102000042"));
  QCOMPARE(r.field("game_id"), QStringLiteral("102"));
  QCOMPARE(r.field("dev"), QStringLiteral("2"));
  QVERIFY(reply == "fail" ? t.http.fail(QStringLiteral("down"), req) : t.http.answer(reply, req));
  QCOMPARE(t.host->isShown(games::screens::kr), stays);
  if (!info.isEmpty()) QCOMPARE(text(t, "kr_info_txt"), info);
  // After a cancel the balance is the credit in the reply, 1065; in the other rows it stays as it
  // was.
  QCOMPARE(t.state().game_balance, balance);
}

// One row for each phase, as each has something different still running when the game is closed:
// the countdown, an open request, the spin's frames or the result show.
void TestKheloRashi::leavingDuringEachPhase_data() {
  QTest::addColumn<int>("elapsed");
  QTest::addColumn<int>("after");  // ms after entry before the close
  QTest::newRow("betting") << 0 << 1000;
  QTest::newRow("betting closed") << 112 << 1000;
  QTest::newRow("waiting for the result") << 115 << 2000;
  QTest::newRow("spinning") << 115 << 5300;
  QTest::newRow("result show") << 115 << 10000;
}

void TestKheloRashi::leavingDuringEachPhase() {
  QFETCH(int, elapsed);
  QFETCH(int, after);
  TestTerminal t;
  QVERIFY(enter(t, elapsed));
  if (elapsed == 0) {
    t.press("kr_coin_10");
    t.press("kr_betpos3");
  }
  // The last two rows need a result before the clock moves, because without one the wheel would
  // spin on and never reach the show.
  if (after > 3000) QVERIFY(t.answerLast("win", resultReply(3, 0, 1000)));
  t.advance(after);
  t.press("kr_close");
  QVERIFY(t.host->isShown(screens::lobby));
  // The 10 staked in the betting row is given back on leaving, so all rows end with the full
  // credit.
  QCOMPARE(t.state().game_balance, 1000.0);
  QVERIFY(!group(t).kr_timer.running());
  const auto requests = t.http.count();
  const double wheel = t.find("kr_Wheel").rotation();
  t.advance(20000);
  // Nothing of the visit runs on: no request, no frame, no tween.
  QCOMPARE(t.http.count(), requests + (t.lastRequest("credit") >= 0 ? 0 : 0));
  // Twenty seconds after leaving, the wheel stands where it was, so neither the spin nor its tween
  // is still at work.
  QCOMPARE(t.find("kr_Wheel").rotation(), wheel);
  // Coming back starts afresh: the 5 coin, an empty board, Repeat empty.
  QVERIFY(enter(t, 0));
  QCOMPARE(t.find("kr_coin_5").look(), 2);
  QCOMPARE(text(t, "kr_total_bet_txt"), QString());
  QVERIFY(!t.find("kr_win_anim").visible());
  QVERIFY(open(t));
}

void TestKheloRashi::togglesOutliveTheVisit() {
  TestTerminal t;
  QVERIFY(enter(t, 0));
  QCOMPARE(t.find("kr_print_enable_btn").look(), 2);
  QCOMPARE(t.find("kr_autoclaim_enable_btn").look(), 2);
  t.press("kr_print_enable_btn");
  // The print choice is kept in the terminal's state rather than in the game's visit, which is why
  // the second entry shows it off while auto-claim is still on.
  QVERIFY(!t.state().print_enabled);
  t.press("kr_close");
  QVERIFY(enter(t, 0));
  QCOMPARE(t.find("kr_print_enable_btn").look(), 1);
  QCOMPARE(t.find("kr_autoclaim_enable_btn").look(), 2);
}

void TestKheloRashi::everyControlNameExists() {
  TestTerminal t;
  QVERIFY(enter(t, 0));
  // 130 s go past every mark and past the end of the countdown, so names used only when betting
  // closes or the wheel spins are looked up too.
  t.advance(130000);
  QVERIFY2(t.stage.missingNames().isEmpty(), qPrintable(t.stage.missingNames().values().join(',')));
}

// The last test is defined below this line; that is allowed, because the class has already
// declared it and the runner finds its slots through the generated code included at the end.
QTEST_MAIN(TestKheloRashi)
// The row and column buttons' labels are painted: their size is read from the buttons.
void TestKheloRashi::buttonLabelsReadFromAStep() {
  TestTerminal t;
  QVERIFY(enter(t, 20));
  const QStringList small = testsupport::buttonsWithSmallLabels(t.find("kr_columnBet0"), 16);
  QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral(", "))));
  // An empty list would also come from labels that could not be measured at all, so one label has
  // to give a real size.
  QVERIFY(shell::ui::buttonLabelPixels(*t.find("kr_columnBet0").node()) > 0);
}

#include "tst_khelo_rashi.moc"
