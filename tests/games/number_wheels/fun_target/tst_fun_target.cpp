/*
 * Plays the Fun Target game inside a whole test terminal and checks its screen, its balance and
 * the requests it sends. A test enters through a canned start reply, works the controls, moves the
 * simulated clock with advance, and answers the bet, win, take and time requests by hand. The
 * clock matters throughout: a period lasts 180 s, the re-sync is asked at 30 s left, betting
 * closes at 10 and the result is asked at 5. Money is checked against the server's balance less
 * the stakes it has not yet heard of, so that no stake is lost or counted twice.
 */
#include "games/kernel/ticket_line.h"
#include "games/number_wheels/fun_target/fun_target.h"
#include "platform/display/widget_node.h"
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/terminal/test_terminal.h"

#include <QDir>
#include <QGraphicsProxyWidget>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QtTest>

using testsupport::TestTerminal;
namespace screens = shell::screens;

namespace {

// Compact form keeps a reply on one line, as the text that http.answer hands to the game's reader.
QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

// The same limit for the ten positions 0 to 9; the index in the list is the position it limits.
QJsonArray limits(double each) {
  QJsonArray a;
  for (int i = 0; i < 10; ++i) a.append(each);
  return a;
}

// Takes the game from the launcher to its open screen. The reply goes in before the screen is
// shown, because the screen draws what the reply brought. The argument elapsed is the seconds
// already gone, so 100 means 80 s left of 180. Returns false when the game has no entry or refuses
// the reply, hence the QVERIFY around its calls. It may be called again on the same terminal to
// start a second visit.
bool enter(TestTerminal& t, int elapsed, double credit = 1000, double limit = 5000) {
  const QJsonObject reply{{"status", true},
                          {"credit", credit},
                          {"win_position", 4},
                          {"last_bonus", 1},
                          {"fortune_history", QJsonArray{4, 2}},
                          {"fortune_history_time", QJsonArray{"13:05", "00:02"}},
                          {"fortune_history_bonus", QJsonArray{1, 3}},
                          {"max_limit", limits(limit)},
                          {"game_play", 7},
                          {"next_draw", "2024-05-01 13:08:00"},
                          {"fortune_time", elapsed}};
  const auto* e = t.host->gameById(QStringLiteral("118"));
  if (!e || !e->takeStartReply(reply)) return false;
  t.host->show(games::screens::fortune);
  return true;
}

// The answer to a win request. The three history lists run side by side with the newest draw
// first: the drawn number goes in front of the 4 and 2 that enter brought, with its time and bonus
// at the same index. The next draw, 13:11, is one period of three minutes after the 13:08 of the
// start reply.
QString resultReply(int number, double win, double credit, double bonus = 1) {
  return json({{"status", true},
               {"credit", credit},
               {"winNumber", number},
               {"next_draw", "2024-05-01 13:11:00"},
               {"double_bonus", bonus},
               {"winAmount", win},
               {"max_limit", limits(5000)},
               {"history", QJsonArray{number, 4, 2}},
               {"fortune_history_time", QJsonArray{"13:08", "13:05", "00:02"}},
               {"fortune_history_bonus", QJsonArray{bonus, 1, 3}}});
}

// The answer to an accepted bet. Its play_details are fixed, 10 on 0, 5 on 3 and 20 on 7, which
// add up to the total of 35, whatever the test really staked. That difference lets a test tell
// what the game takes from the reply and what it keeps from its own board. The two flags leave out
// a key to try an incomplete reply.
QString accepted(bool withLimits = true, bool withDetails = true) {
  QJsonObject o{{"status", true},
                {"unique_id", "118000042"},
                {"play_details", QJsonArray{10, 0, 0, 5, 0, 0, 0, 20, 0, 0}},
                {"draw_time", "2024-05-01 13:08:00"},
                {"bet_time", "2024-05-01 13:06:10"},
                {"total_bet", "35"}};
  if (withLimits) o.insert("max_limit", limits(5000));
  if (!withDetails) o.remove("play_details");
  return json(o);
}

QString text(TestTerminal& t, const QString& name) { return t.find(name).text(); }

}  // namespace

// Qt Test runs the private slots in the order they are declared; a slot ending in _data is not a
// test but fills the table of the slot with the same name, which then runs once for each row.
// Every test builds its own TestTerminal, so none depends on what an earlier one left behind. A
// new test has to be declared here to run at all.
class TestFunTarget : public QObject {
  Q_OBJECT
 private slots:
  void entryOpensOrClosesBetting_data();
  void entryOpensOrClosesBetting();
  void stakeRefusals_data();
  void stakeRefusals();
  void messagesLeaveTheHubAndTheBoardInView_data();
  void messagesLeaveTheHubAndTheBoardInView();
  void shortLimitListLimitsOnlyItsPositions();
  void doubleClearRepeatAndRightPress();
  void keypadStakesAndHeldRepeat();
  void keypadDigitsInTheClaimFieldStayThere();
  void wholePeriodBoughtPrintedDrawnWonClaimed();
  void resultTries_data();
  void resultTries();
  void resultStatus_data();
  void resultStatus();
  void betRefusedLeavesWithRefund_data();
  void betRefusedLeavesWithRefund();
  void resync_data();
  void resync();
  void acceptedTicketMissingKeysKeepsTheTicket_data();
  void acceptedTicketMissingKeysKeepsTheTicket();
  void leavingAfterTheCreditRefundsNothing();
  void staleBetReplyLeavesNewerStakes();
  void lateBetReplyAfterReopeningLeavesNewerStakes();
  void ticketTextOfTheExample();
  void spinLandsOnTheDraw_data();
  void spinLandsOnTheDraw();
  void betReplyDuringTheSpinKeepsBettingClosed();
  void claimPaidWhileATicketIsUnderWay();
  void scanButtonFillsTheClaimField();
  void resultOfAnEarlierVisitIsDropped();
  void unreadableTicketFieldsKeepTheTicket_data();
  void unreadableTicketFieldsKeepTheTicket();
  void claims_data();
  void claims();
  void paidClaimKeepsStakesOnTheBoardDebited();
  void requestsCarryTheirFieldsInOrder_data();
  void requestsCarryTheirFieldsInOrder();
  void everyControlNameExists();
  void oneEntryOnTheLaunchersGroup();
  void stateGroupFollowsTheGame();
  void everyStateDraws();
};

// Rows sit on both sides of the two marks. 180 - 169 = 11 s left is still open, 180 - 170 = 10 s
// is already closed, and 180 - 175 = 5 s is closed and has also asked for the result during the
// entry itself.
void TestFunTarget::entryOpensOrClosesBetting_data() {
  QTest::addColumn<int>("elapsed");
  QTest::addColumn<bool>("open");
  QTest::addColumn<bool>("asked");
  QTest::newRow("11 left") << 169 << true << false;
  QTest::newRow("10 left") << 170 << false << false;
  QTest::newRow("5 left") << 175 << false << true;
}

void TestFunTarget::entryOpensOrClosesBetting() {
  QFETCH(int, elapsed);
  QFETCH(bool, open);
  QFETCH(bool, asked);
  TestTerminal t;
  QVERIFY(enter(t, elapsed));
  // The press wired under "betting" is how these tests tell whether a board position takes stakes,
  // apart from what the screen shows.
  QCOMPARE(t.find("fortune_bet0").wired(platform::Input::Press, "betting"), open);
  QCOMPARE(t.lastRequest("win") >= 0, asked);
  QCOMPARE(text(t, "balance_txt"), QStringLiteral("1000.00"));
  QCOMPARE(text(t, "nextDraw_time"), QStringLiteral("01:08 PM"));
  // Index 1 is the older of the two draws: 00:02 is shown on a twelve hour clock as 12.02, and its
  // bonus of 3 as 3X. A bonus of 1, as at index 0, leaves the field blank, and so does index 2,
  // for which the reply has no draw.
  QCOMPARE(text(t, "hst_time_1"), QStringLiteral("12.02"));
  QCOMPARE(text(t, "hst_bns_1"), QStringLiteral("3X"));
  QCOMPARE(text(t, "hst_bns_0"), QString());
  QCOMPARE(text(t, "hst_2"), QString());
  // The wheel stands at once at the angle of the last drawn number, 4, without turning.
  QCOMPARE(t.find("fortune_wheel").rotation(), -147.0);
  // No mark of the entry's own second fires on the next tick.
  const auto before = t.http.count();
  // If the entry at 5 s left its own mark to the countdown as well, the result would be asked
  // twice; the same request count after one tick rules that out.
  t.advance(1000);
  QCOMPARE(t.http.count(), before);
}

// A stake may reach the limit but not pass it: with a limit of 20, two coins of 10 are taken and
// the third, making 30, is refused. When a press breaks both rules the limit is named first: with
// credit 15 and limit 10 the second coin would need 20. With limit 100 the same press fails on the
// 5 left in the balance and shows the top up panel. A limit of 0 refuses even a coin of 1, and the
// total stays blank.
void TestFunTarget::stakeRefusals_data() {
  QTest::addColumn<double>("credit");
  QTest::addColumn<double>("limit");
  QTest::addColumn<int>("coin");
  QTest::addColumn<int>("presses");
  QTest::addColumn<QString>("total");
  QTest::addColumn<QString>("look");
  QTest::addColumn<QString>("message");
  QTest::newRow("to the limit exactly") << 1000.0 << 20.0 << 10 << 2 << "20.00"
                                        << ""
                                        << "";
  QTest::newRow("past the limit") << 1000.0 << 20.0 << 10 << 3 << "20.00"
                                  << "dynamic"
                                  << "Draw limit reached.";
  QTest::newRow("limit wins over balance") << 15.0 << 10.0 << 10 << 2 << "10.00"
                                           << "dynamic"
                                           << "Draw limit reached.";
  QTest::newRow("balance") << 15.0 << 100.0 << 10 << 2 << "10.00"
                           << "top_up"
                           << "";
  QTest::newRow("no limit sent") << 1000.0 << 0.0 << 1 << 1 << ""
                                 << "dynamic"
                                 << "Draw limit reached.";
}

void TestFunTarget::stakeRefusals() {
  QFETCH(double, credit);
  QFETCH(double, limit);
  QFETCH(int, coin);
  QFETCH(int, presses);
  QFETCH(QString, total);
  QFETCH(QString, look);
  QFETCH(QString, message);
  TestTerminal t;
  QVERIFY(enter(t, 0, credit, limit));
  QVERIFY(t.click(QStringLiteral("fortune_coin_%1").arg(coin)));
  // Look 2 marks the picked coin.
  QCOMPARE(t.find(QStringLiteral("fortune_coin_%1").arg(coin)).look(), 2);
  // The entry leaves its own notice open. Hiding it first means that a visible panel after the
  // presses can come only from a refusal.
  t.find("fortune_msg").setVisible(false);
  for (int i = 0; i < presses; ++i) t.press("fortune_bet2");
  QCOMPARE(text(t, "fortune_total_bet"), total);
  QCOMPARE(t.find("fortune_msg").visible(), !look.isEmpty());
  // The panel has one look per kind of message; "dynamic" is the one that carries its words in
  // txt_msg, while "top_up" is told by the look alone.
  if (!look.isEmpty()) QCOMPARE(t.find("fortune_msg.contents").lookLabel(), look);
  if (!message.isEmpty()) QCOMPARE(text(t, "txt_msg"), message);
}

// A start reply with limits for three positions enters the game; the seven left out take no stake.
void TestFunTarget::messagesLeaveTheHubAndTheBoardInView_data() {
  QTest::addColumn<double>("credit");
  QTest::addColumn<int>("presses");
  QTest::addColumn<QString>("look");
  QTest::newRow("entry, the large scale") << 1000.0 << 0 << "place_chip";
  QTest::newRow("top up, the small scale") << 5.0 << 1 << "top_up";
}

// The message panel, at either scale, covers neither the bonus ring in the hub nor the number
// under the pointer, nor the board, the chips, the buttons or the ticket line under the wheel.
void TestFunTarget::messagesLeaveTheHubAndTheBoardInView() {
  QFETCH(double, credit);
  QFETCH(int, presses);
  QFETCH(QString, look);
  TestTerminal t;
  QVERIFY(enter(t, 0, credit));
  QVERIFY(t.click(QStringLiteral("fortune_coin_10")));
  for (int i = 0; i < presses; ++i) t.press("fortune_bet2");
  QVERIFY(t.find("fortune_msg").visible());
  QCOMPARE(t.find("fortune_msg.contents").lookLabel(), look);
  // Scene rectangles are compared, since they include the scale and place of parent nodes; the
  // controls' own sizes could not be set against each other.
  const QRectF panel = t.find("fortune_msg").node()->sceneBoundingRect();
  QVERIFY(QRectF(0, 0, 1366, 768).contains(panel));
  QStringList clear{QStringLiteral("inner_circle"), QStringLiteral("fortune_pointer"), games::kTicketLine,
                    QStringLiteral("fortune_claim_txt"), QStringLiteral("buttons_tray"),
                    QStringLiteral("history_panel")};
  for (int i = 0; i < 10; ++i) clear << QStringLiteral("fortune_bet%1").arg(i);
  for (int v : {1, 5, 10, 50, 100, 500, 1000, 5000}) clear << QStringLiteral("fortune_coin_%1").arg(v);
  // The control's name goes into the failure text, so a failing run says which control the panel
  // covers.
  for (const QString& name : clear) {
    const QRectF r = t.find(name).node()->sceneBoundingRect();
    QVERIFY2(!panel.intersects(r), qPrintable(name));
  }
  // Nor the number the pointer stands on: the top of the wheel's face.
  const QRectF face = t.find("fortune_wheel").node()->sceneBoundingRect();
  // With its top edge below the centre of the wheel, the panel cannot reach the upper half, where
  // the pointer reads the number.
  QVERIFY(panel.top() > face.center().y());
}

// The limit list holds three entries, for positions 0, 1 and 2. Position 2 is the last one covered
// and takes a coin of 10; position 5 has no entry and is refused as if its limit were used up. The
// short list does not stop the entry, and the refused press leaves the total at 10.
void TestFunTarget::shortLimitListLimitsOnlyItsPositions() {
  TestTerminal t;
  const auto* e = t.host->gameById(QStringLiteral("118"));
  QJsonObject reply{{"status", true},
                    {"credit", 1000},
                    {"win_position", 4},
                    {"last_bonus", 1},
                    {"fortune_history", QJsonArray{4}},
                    {"fortune_history_time", QJsonArray{"13:05"}},
                    {"fortune_history_bonus", QJsonArray{1}},
                    {"max_limit", QJsonArray{100, 100, 100}},
                    {"game_play", 7},
                    {"next_draw", "2024-05-01 13:08:00"},
                    {"fortune_time", 0}};
  QVERIFY(e && e->takeStartReply(reply));
  t.host->show(games::screens::fortune);
  t.click("fortune_coin_10");
  t.find("fortune_msg").setVisible(false);
  t.press("fortune_bet2");
  QCOMPARE(text(t, "fortune_bet2.bet_txt"), QStringLiteral("10"));
  QVERIFY(!t.find("fortune_msg").visible());
  t.press("fortune_bet5");
  QCOMPARE(text(t, "fortune_bet5.bet_txt"), QString());
  QCOMPARE(text(t, "txt_msg"), QStringLiteral("Draw limit reached."));
  QCOMPARE(text(t, "fortune_total_bet"), QStringLiteral("10.00"));
}

// With a limit of 30, position 1 holds 20 and position 5 holds 10, so the balance is 970. Double
// works position by position: 1 would become 40 and keeps its 20, while 5 goes to 20, and the
// balance drops by that 10 alone to 960. A right press takes back the whole 20 of one position,
// and Clear gives back the remaining 20.
void TestFunTarget::doubleClearRepeatAndRightPress() {
  TestTerminal t;
  QVERIFY(enter(t, 0, 1000, 30));
  t.click("fortune_coin_10");
  t.press("fortune_bet1");
  t.press("fortune_bet1");  // 20: doubling passes 30
  t.press("fortune_bet5");
  t.press("fortune_double_btn");
  QCOMPARE(text(t, "fortune_bet1.bet_txt"), QStringLiteral("20"));
  QCOMPARE(text(t, "fortune_bet5.bet_txt"), QStringLiteral("20"));
  QCOMPARE(text(t, "txt_msg"), QStringLiteral("Draw limit reached."));
  QCOMPARE(text(t, "balance_txt"), QStringLiteral("960.00"));
  t.rightPress("fortune_bet1");
  QCOMPARE(text(t, "fortune_bet1.bet_txt"), QString());
  QCOMPARE(t.find("fortune_bet1").look(), 1);
  QCOMPARE(text(t, "balance_txt"), QStringLiteral("980.00"));
  t.press("fortune_clear_btn");
  QCOMPARE(text(t, "balance_txt"), QStringLiteral("1000.00"));
  // With nothing on the board there is nothing to double, so the button is hidden.
  QVERIFY(!t.find("fortune_double_btn").visible());
  // A bought ticket is remembered for Repeat.
  t.press("fortune_bet7");
  t.click("fortune_bet_btn");
  QVERIFY(t.answerLast("bet", accepted()));
  QVERIFY(t.find("fortune_previous_btn").visible());
  // Repeat puts back what was staked, not what the reply listed: position 7 gets the 10 staked on
  // it, although play_details in accepted says 20. The repeated stake is paid like a new one, 990
  // to 980, and the button then hides.
  t.click("fortune_previous_btn");
  QCOMPARE(text(t, "fortune_bet7.bet_txt"), QStringLiteral("10"));
  QCOMPARE(text(t, "balance_txt"), QStringLiteral("980.00"));
  QVERIFY(!t.find("fortune_previous_btn").visible());
}

// A held keypad digit stakes at once and then repeats until it is released or the limit stops it.
// The last two arguments of key say whether the key goes down and whether it is on the keypad.
void TestFunTarget::keypadStakesAndHeldRepeat() {
  TestTerminal t;
  QVERIFY(enter(t, 0, 1000, 40));
  t.click("fortune_coin_10");
  t.key(Qt::Key_7, QStringLiteral("7"), true, false);  // the main row's 7 stakes nothing
  t.key(Qt::Key_7, QStringLiteral("7"), false, false);
  // Long enough for a held key to have repeated, so a stake that came late would show here.
  t.advance(500);
  QCOMPARE(text(t, "fortune_bet7.bet_txt"), QString());
  QCOMPARE(text(t, "balance_txt"), QStringLiteral("1000.00"));
  t.key(Qt::Key_7, QStringLiteral("7"), true, true);
  QCOMPARE(text(t, "fortune_bet7.bet_txt"), QStringLiteral("10"));
  t.advance(150);
  QCOMPARE(text(t, "fortune_bet7.bet_txt"), QStringLiteral("20"));
  // With a limit of 40 and a coin of 10 the repeat has two stakes left to place after the first
  // 20. Key 7 is not released after this, so the later checks also run with it still down.
  t.advance(1000);  // stops at the limit
  QCOMPARE(text(t, "fortune_bet7.bet_txt"), QStringLiteral("40"));
  QCOMPARE(text(t, "txt_msg"), QStringLiteral("Draw limit reached."));
  t.key(Qt::Key_2, QStringLiteral("2"), true, true);
  t.key(Qt::Key_2, QStringLiteral("2"), false, true);
  // Key 2 was released straight away; a second of waiting shows that the release ended its repeat
  // at one coin.
  t.advance(1000);
  QCOMPARE(text(t, "fortune_bet2.bet_txt"), QStringLiteral("10"));
  t.key(Qt::Key_A, QStringLiteral("a"), true, true);
  // 40 on position 7 and 10 on position 2. The letter, though sent as a keypad key, adds nothing.
  QCOMPARE(text(t, "fortune_total_bet"), QStringLiteral("50.00"));
}

// While the claim field has the focus, a keypad digit belongs to the ticket number being typed.
// The events are sent to the scene itself, which passes keys to the focused item first, so the
// test takes the same road as a real key. Waiting 500 ms between the release and the checks would
// reveal a stake placed by a repeat.
void TestFunTarget::keypadDigitsInTheClaimFieldStayThere() {
  TestTerminal t;
  QVERIFY(enter(t, 0));
  auto* field = dynamic_cast<platform::TextInput*>(t.find("fortune_claim_txt").node());
  QVERIFY(field);
  field->setFocused();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7"));
  QCoreApplication::sendEvent(t.stage.scene(), &down);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7"));
  QCoreApplication::sendEvent(t.stage.scene(), &up);
  t.advance(500);
  QCOMPARE(text(t, "fortune_bet7.bet_txt"), QString());
  QCOMPARE(text(t, "balance_txt"), QStringLiteral("1000.00"));
}

// One visit from the first stake to the paid claim, with the balance followed all the way: 1000
// less 10 and 5 is 985, the result's credit makes it 1185, and the claim's balance makes it 1385.
// Each figure after a reply is the server's own and replaces the old one; the win is not added on
// top.
void TestFunTarget::wholePeriodBoughtPrintedDrawnWonClaimed() {
  TestTerminal t;
  QVERIFY(enter(t, 100));  // 80 s left
  t.click("fortune_coin_10");
  t.press("fortune_bet0");
  t.click("fortune_coin_5");
  t.press("fortune_bet3");
  QCOMPARE(t.find("fortune_print_enable_btn").look(), 2);
  t.click("fortune_bet_btn");
  // Betting is closed while the bet is out, so the board cannot change under a ticket that is
  // still being decided. The acceptance opens it again.
  QVERIFY(!t.find("fortune_bet0").wired(platform::Input::Press, "betting"));
  const int bet = t.lastRequest("bet");
  QVERIFY(bet >= 0);
  // The ten stakes travel as one list in order of position, and current_balance is the balance
  // after they were taken off. The print_stat of 2 goes with the auto-claim button as it stands on
  // entry; requestsCarryTheirFieldsInOrder presses it and gets 1.
  QCOMPARE(t.http.requests()[bet].field("bet_values"), QStringLiteral("[10,0,0,5,0,0,0,0,0,0]"));
  QCOMPARE(t.http.requests()[bet].field("current_balance"), QStringLiteral("985"));
  QCOMPARE(t.http.requests()[bet].field("print_stat"), QStringLiteral("2"));
  QVERIFY(t.answerLast("bet", accepted()));
  QCOMPARE(text(t, "txt_id"), QStringLiteral("BET ACCEPTED WITH ID: 118000042"));
  QCOMPARE(text(t, "fortune_bet0.bet_txt"), QString());
  QCOMPARE(text(t, "balance_txt"), QStringLiteral("985.00"));
  QVERIFY(t.find("fortune_bet0").wired(platform::Input::Press, "betting"));
  const auto prints = t.http.indexesOf(QStringLiteral("/print"));
  QCOMPARE(prints.size(), 1);
  const QString ticket = t.http.requests()[prints[0]].jsonDocument().object().value("content").toString();
  QVERIFY2(ticket.contains(QStringLiteral("GN : FT")), qPrintable(ticket));
  // This mark stands for position 7, which was not staked here: the printed lines come from the
  // reply's play_details.
  QVERIFY2(ticket.contains(QStringLiteral("/**")), qPrintable(ticket));

  t.advance(75000);  // 5 left
  // Answered with 5 s to go, the result has to be held until the countdown ends; the wheel does
  // not start early.
  QVERIFY(t.answerLast("win", resultReply(3, 200, 1185, 2)));
  t.advance(5000);  // the spin starts at 0
  t.advance(7000);  // 181 frames of slow-down
  QCOMPARE(t.find("fortune_wheel").rotation(), -110.0);
  QCOMPARE(t.find("inner_circle").look(), 3);
  QVERIFY(t.find("winCoins").visible());
  QCOMPARE(text(t, "hst_0"), QStringLiteral("3"));
  QCOMPARE(text(t, "hst_bns_0"), QStringLiteral("2X"));
  // The macro evaluates its expression again on each try, so each try also moves the simulated
  // clock by 100 ms, while the 3000 is real time. The inner parentheses keep the comma from
  // splitting the macro's arguments.
  QTRY_VERIFY_WITH_TIMEOUT((t.advance(100), t.find("fortune_win_popup").visible()), 3000);
  QCOMPARE(text(t, "win_txt"), QStringLiteral("200"));
  t.advance(4000);
  QVERIFY(!t.find("fortune_win_popup").visible());
  QCOMPARE(text(t, "balance_txt"), QStringLiteral("1185.00"));
  QVERIFY(t.find("fortune_bet0").wired(platform::Input::Press, "betting"));

  // Typed without the final true, the number waits in the field until the claim button sends it
  // and empties the field.
  QVERIFY(t.type("fortune_claim_txt", "118000042"));
  t.press("fortune_claim_btn");
  QCOMPARE(t.http.requests()[t.lastRequest("take")].field("unique_id"), QStringLiteral("118000042"));
  QCOMPARE(text(t, "fortune_claim_txt"), QString());
  QVERIFY(t.answerLast("take", json({{"status", 1}, {"total_won", 200}, {"balance", 1385}})));
  QCOMPARE(text(t, "txt_msg"), QStringLiteral("Win points : 200"));
  QCOMPARE(text(t, "balance_txt"), QStringLiteral("1385.00"));
  // Names of controls that the game asked for and the screen does not have would be listed here.
  QVERIFY(t.stage.missingNames().isEmpty());
}

// Five tries are allowed for one result, shared by "wait" answers and failed requests. The mixed
// row ffwff uses them up just as wwwww does, and after four waits a result is still accepted.
void TestFunTarget::resultTries_data() {
  QTest::addColumn<QString>("answers");  // w wait, f failure
  QTest::addColumn<bool>("left");
  QTest::newRow("five waits leave") << "wwwww" << true;
  QTest::newRow("four waits then the result") << "wwww" << false;
  QTest::newRow("failures share the budget") << "ffwff" << true;
}

void TestFunTarget::resultTries() {
  QFETCH(QString, answers);
  QFETCH(bool, left);
  TestTerminal t;
  QVERIFY(enter(t, 0));
  t.click("fortune_coin_10");
  t.press("fortune_bet1");
  // With printing on, the stake is not sent by itself at 10 s left. It is therefore still unsent
  // when the game gives up, which is the case whose refund is checked below.
  t.find("fortune_print_enable_btn").gotoLook(2);
  t.advance(175000);
  for (QChar a : answers) {
    QVERIFY(t.host->isShown(games::screens::fortune));
    // After a "wait" the next request goes out a second later, so the clock has to move. After a
    // failure it goes out at once, and the next round finds it without any advance.
    if (a == 'w') {
      QVERIFY(t.answerLast("win", json({{"status", "wait"}})));
      t.advance(1000);
    } else {
      QVERIFY(t.http.fail(QStringLiteral("down"), t.lastRequest("win")));
    }
  }
  QCOMPARE(t.host->isShown(screens::lobby), left);
  if (left)
    QCOMPARE(t.state().game_balance, 1000.0);  // the unsent stake came back
  else
    QVERIFY(t.answerLast("win", resultReply(1, 0, 990)));
}

// A result counts when its status is the boolean true or the number 1; the text "1" does not, and
// sends the player to the lobby like false does. The last row keeps a good status but loses its
// limit list, which must not spoil the draw.
void TestFunTarget::resultStatus_data() {
  QTest::addColumn<QJsonValue>("status");
  QTest::addColumn<bool>("drawn");
  QTest::newRow("true") << QJsonValue(true) << true;
  QTest::newRow("1") << QJsonValue(1) << true;
  QTest::newRow("text 1 leaves") << QJsonValue("1") << false;
  QTest::newRow("false leaves") << QJsonValue(false) << false;
  QTest::newRow("no limits: drawn, the limits hold") << QJsonValue(true) << true;
}

void TestFunTarget::resultStatus() {
  QFETCH(QJsonValue, status);
  QFETCH(bool, drawn);
  TestTerminal t;
  QVERIFY(enter(t, 175));  // 5 left: asked at once
  QJsonObject reply = QJsonDocument::fromJson(resultReply(6, 0, 1000).toUtf8()).object();
  reply.insert("status", status);
  // The row's name switches this case on, so renaming the row means changing this text too.
  const bool noLimits = QString(QTest::currentDataTag()).startsWith("no limits");
  if (noLimits) reply.remove("max_limit");
  QVERIFY(t.answerLast("win", json(reply)));
  QCOMPARE(t.host->isShown(games::screens::fortune), drawn);
  if (!drawn) return;
  // 5 s to the end of the countdown, then 7 s for the wheel to slow down and stop.
  t.advance(5000 + 7000);  // the spin
  QCOMPARE(t.find("fortune_wheel").rotation(), 142.0);
  QCOMPARE(text(t, "hst_0"), QStringLiteral("6"));
  if (!noLimits) return;
  // The win display runs for a while after the wheel stops. The loop waits until betting is open
  // again, for at most 20 steps of 500 ms, and then the press below is a fair test of the limits.
  for (int i = 0; i < 20 && !t.find("fortune_bet2").wired(platform::Input::Press, "betting"); ++i) t.advance(500);
  // The entry's limits stay in force: the stake is taken.
  t.press("fortune_bet2");
  QVERIFY(!text(t, "fortune_bet2.bet_txt").isEmpty());
  QVERIFY(text(t, "txt_msg") != QStringLiteral("Draw limit reached."));
}

// A bet is bought only by the boolean true. The number 1, which passes for a result or a claim, is
// refused here, and so is the text "true", even with a ticket id and limits beside it. An
// unreadable text and a failed request end the same way.
void TestFunTarget::betRefusedLeavesWithRefund_data() {
  QTest::addColumn<QString>("outcome");  // a reply text, or "fail"
  QTest::newRow("status 1") << json({{"status", 1}, {"unique_id", "7"}, {"max_limit", limits(5000)}});
  QTest::newRow("status text true") << json({{"status", "true"}, {"unique_id", "7"}, {"max_limit", limits(5000)}});
  QTest::newRow("status false") << json({{"status", false}, {"msg", "Expired"}});
  QTest::newRow("unreadable") << "<html>";
  QTest::newRow("transport error") << "fail";
}

void TestFunTarget::betRefusedLeavesWithRefund() {
  QFETCH(QString, outcome);
  TestTerminal t;
  QVERIFY(enter(t, 0));
  t.click("fortune_coin_10");
  t.press("fortune_bet1");
  t.click("fortune_bet_btn");
  const int bet = t.lastRequest("bet");
  QVERIFY(outcome == "fail" ? t.http.fail(QStringLiteral("down"), bet) : t.http.answer(outcome, bet));
  QVERIFY(t.host->isShown(screens::lobby));
  // The 10 taken at the press has come back, and fortune_betSend is down again, so no bet is left
  // marked as under way.
  QCOMPARE(t.state().game_balance, 1000.0);
  QVERIFY(!testsupport::gameGroups(*t.host).fortune.fortune_betSend);
}

// The server sends the seconds gone. Asked at 30 s left, 153 means 180 - 153 = 27 and one tick
// later 26; 150 agrees and gives 29. An answer of 140 would mean 40 s, but the countdown never
// goes back up, so it stays at 29. With 176 the countdown jumps to 4, over the marks at 20, 10 and
// 5, and their work has to be done all the same.
void TestFunTarget::resync_data() {
  QTest::addColumn<int>("seconds");
  QTest::addColumn<int>("remainingAfter");
  QTest::addColumn<bool>("closedAndAsked");
  QTest::newRow("server ahead") << 153 << 26 << false;
  QTest::newRow("server level") << 150 << 29 << false;
  QTest::newRow("server behind") << 140 << 29 << false;
  QTest::newRow("past 20, 10 and 5") << 176 << 3 << true;
}

void TestFunTarget::resync() {
  QFETCH(int, seconds);
  QFETCH(int, remainingAfter);
  QFETCH(bool, closedAndAsked);
  TestTerminal t;
  QVERIFY(enter(t, 140));  // 40 left
  // Look 1 turns printing off, and then the stake is sent by itself when betting closes.
  t.find("fortune_print_enable_btn").gotoLook(1);
  t.click("fortune_coin_10");
  t.press("fortune_bet1");
  t.advance(10000);
  QVERIFY(t.answerLast("time", json({{"seconds", seconds}})));
  // The jump takes effect on the next tick, so the checks come one second after the answer.
  t.advance(1000);
  auto* game = t.host->gameById("118");
  QVERIFY(game);
  QCOMPARE(text(t, "fortune_time_txt"), QStringLiteral("00 : %1").arg(remainingAfter, 2, 10, QLatin1Char('0')));
  QCOMPARE(!t.find("fortune_bet1").wired(platform::Input::Press, "betting"), closedAndAsked);
  // The jump went past the closing mark and the result mark together: both the bet and the result
  // request must have gone out, and neither may go out in the other rows.
  QCOMPARE(t.lastRequest("bet") >= 0, closedAndAsked);  // the automatic send with printing off
  QCOMPARE(t.lastRequest("win") >= 0, closedAndAsked);
}

// The reply's status and id make the ticket bought; a missing limit list or play_details does not
// undo that. Without limits the old ones stay in force, and without details there is nothing to
// print, which the player is told only if printing is on.
void TestFunTarget::acceptedTicketMissingKeysKeepsTheTicket_data() {
  QTest::addColumn<bool>("withLimits");
  QTest::addColumn<bool>("withDetails");
  QTest::addColumn<bool>("printing");
  QTest::addColumn<bool>("stays");
  QTest::newRow("no limits: the old ones hold") << false << true << true << true;
  QTest::newRow("no details, printing on: not printed, stays") << true << false << true << true;
  QTest::newRow("no details, printing off") << true << false << false << true;
}

void TestFunTarget::acceptedTicketMissingKeysKeepsTheTicket() {
  QFETCH(bool, withLimits);
  QFETCH(bool, withDetails);
  QFETCH(bool, printing);
  QFETCH(bool, stays);
  TestTerminal t;
  t.state().print_enabled = printing;
  QVERIFY(enter(t, 0));
  t.click("fortune_coin_10");
  t.press("fortune_bet1");
  t.click("fortune_bet_btn");
  QVERIFY(t.answerLast("bet", accepted(withLimits, withDetails)));
  QCOMPARE(t.host->isShown(games::screens::fortune), stays);
  QCOMPARE(t.state().game_balance, 990.0);  // bought: never given back
  // A print needs both printing on and the details. In the first row alone do both hold, so that
  // row must print and the other two must not.
  QCOMPARE(t.http.indexesOf(QStringLiteral("/print")).isEmpty(), !(printing && withDetails));
  if (!stays) return;
  QCOMPARE(text(t, "fortune_info_txt"),
           printing && !withDetails ? QStringLiteral("Ticket not printed: 118000042") : QString());
  QCOMPARE(text(t, "fortune_bet1.bet_txt"), QString());
  t.press("fortune_bet1");  // the limits (old or new) still hold
  QCOMPARE(text(t, "fortune_bet1.bet_txt"), QStringLiteral("10"));
}

// The result's credit of 1000 replaces the balance of 990. The server never heard of the unsent
// 10, so its figure already contains it, and a refund on leaving would make 1010. Leaving in the
// middle of the spin is the moment when the old stake could still be found on the board.
void TestFunTarget::leavingAfterTheCreditRefundsNothing() {
  TestTerminal t;
  QVERIFY(enter(t, 160));  // 20 left, printing on: the stake stays unsent
  t.click("fortune_coin_10");
  t.press("fortune_bet1");
  t.advance(15000);
  QVERIFY(t.answerLast("win", resultReply(1, 0, 1000)));
  t.advance(5500);  // spinning
  t.press("fortune_closeGame");
  QVERIFY(t.host->isShown(screens::lobby));
  QCOMPARE(t.state().game_balance, 1000.0);
}

// The stake of the first visit is refunded on leaving while its request is still open. The second
// visit starts from 1000 and stakes 1, giving 999. The old acceptance must then neither clear that
// new stake nor move the balance, although it arrives as a valid reply.
void TestFunTarget::staleBetReplyLeavesNewerStakes() {
  TestTerminal t;
  QVERIFY(enter(t, 0));
  t.click("fortune_coin_10");
  t.press("fortune_bet1");
  t.click("fortune_bet_btn");
  const int old = t.lastRequest("bet");
  t.press("fortune_closeGame");  // leaves with the stake refunded; the request still out
  QVERIFY(enter(t, 0));
  t.press("fortune_bet2");  // the coin is back to 1
  QVERIFY(t.http.answer(accepted(), old));
  QCOMPARE(text(t, "fortune_bet2.bet_txt"), QStringLiteral("1"));
  QCOMPARE(t.state().game_balance, 999.0);
}

// The same late reply within one visit: the ticket is sent at 10 s left, its draw is over and
// betting has opened for the next one before the acceptance comes. It belongs to the earlier
// stakes, so the 10 now on position 2 stays: 990 from the result less 10 is 980.
void TestFunTarget::lateBetReplyAfterReopeningLeavesNewerStakes() {
  TestTerminal t;
  t.state().print_enabled = false;
  QVERIFY(enter(t, 160));  // 20 left
  t.click("fortune_coin_10");
  t.press("fortune_bet1");
  t.advance(10000);  // 10 left: sent by itself
  const int bet = t.lastRequest("bet");
  QVERIFY(bet >= 0);
  t.advance(5000);
  QVERIFY(t.answerLast("win", resultReply(4, 0, 990)));
  // Waits out the countdown, the spin and the win display, up to 30 s in steps of 500 ms.
  for (int i = 0; i < 60 && !t.find("fortune_bet2").wired(platform::Input::Press, "betting"); ++i) t.advance(500);
  QVERIFY(t.find("fortune_bet2").wired(platform::Input::Press, "betting"));  // the next draw's betting
  t.press("fortune_bet2");
  QVERIFY(t.http.answer(accepted(), bet));
  QCOMPARE(text(t, "fortune_bet2.bet_txt"), QStringLiteral("10"));
  QCOMPARE(text(t, "fortune_total_bet"), QStringLiteral("10.00"));
  QCOMPARE(t.state().game_balance, 980.0);
}

// Pins the printed ticket to the character, trailing spaces included. Positions without a stake
// are left out and the others go two to a line in order: 0 with 10, 3 with 5, then 7 with 20 and
// an empty right half. DT is the draw time, TT the bet time and TP the total, as the reply gave
// them; the ticket id goes in code, outside the text.
void TestFunTarget::ticketTextOfTheExample() {
  TestTerminal t;
  t.state().printName = QStringLiteral("emo1");
  QVERIFY(enter(t, 0));
  t.click("fortune_coin_10");
  t.press("fortune_bet0");
  t.press("fortune_bet7");
  t.press("fortune_bet7");
  t.click("fortune_coin_5");
  t.press("fortune_bet3");
  t.click("fortune_bet_btn");
  QVERIFY(t.answerLast("bet", accepted()));  // play_details: 10 on 0, 5 on 3, 20 on 7
  const auto prints = t.http.indexesOf(QStringLiteral("/print"));
  QCOMPARE(prints.size(), 1);
  const QJsonObject body = t.http.requests()[prints[0]].jsonDocument().object();
  QCOMPARE(body.value("code").toString(), QStringLiteral("118000042"));
  QCOMPARE(body.value("content").toString(), QStringLiteral("For Amusement Only\n"
                                                            "emo1\n"
                                                            "GN : FT\n"
                                                            "DT : 2024-05-01 13:08:00\n"
                                                            "TT : 2024-05-01 13:06:10\n"
                                                            "TP : 35\n"
                                                            "I         P        I         P\n"
                                                            "=        10        ***       5\n"
                                                            "/**      20                   \n"));
}

// Of a negative resultAt only the sign is used: the answer then goes in at 5 s left. A positive
// one is the time the wheel turns on while it waits for its answer.
void TestFunTarget::spinLandsOnTheDraw_data() {
  QTest::addColumn<int>("resultAt");  // ms after the countdown's end; below 0: before it
  QTest::addColumn<int>("number");
  QTest::addColumn<double>("angle");
  QTest::newRow("result in before 0") << -4000 << 3 << -110.0;
  QTest::newRow("result while the wheel waits") << 1500 << 8 << 71.0;
}

// The wheel turns from the countdown's end; once the result is in it slows for 181 frames and
// stops on the drawn number, its drum restarted once on the way.
void TestFunTarget::spinLandsOnTheDraw() {
  QFETCH(int, resultAt);
  QFETCH(int, number);
  QFETCH(double, angle);
  TestTerminal t;
  QList<std::uint64_t> drum, end;
  // The sounds serve as time marks. The start of the drum and the end of the wheel are noted by
  // frame number, so the length of the landing can be checked to the frame and not just by the
  // clock.
  t.sounds.setObserver([&](const platform::SoundEvent& e) {
    if (e.kind != platform::SoundEvent::Kind::Play) return;
    if (e.name == QLatin1String("spin_win_sound")) drum << t.scheduler.framesShown();
    if (e.name == QLatin1String("for_wheel_end")) end << t.scheduler.framesShown();
  });
  QVERIFY(enter(t, 172));  // 8 left: asked at 5
  t.advance(3000);
  QVERIFY(t.lastRequest("win") >= 0);
  if (resultAt < 0) QVERIFY(t.answerLast("win", resultReply(number, 0, 1000)));
  t.advance(5000);  // the countdown ends: the wheel turns
  QCOMPARE(drum.size(), 1);
  // The slow-down is counted from the moment when both conditions hold, the countdown ended and
  // the result in. With an early result that is the start of the spin; with a late one it is the
  // frame of the answer, set again below.
  std::uint64_t landFrom = drum[0];
  if (resultAt > 0) {
    t.advance(resultAt);
    QCOMPARE(text(t, "fortune_time_txt"), QStringLiteral("00 : 00"));  // held while the wheel waits
    QVERIFY(end.isEmpty());
    landFrom = t.scheduler.framesShown();
    QVERIFY(t.answerLast("win", resultReply(number, 0, 1000)));
  }
  t.advance(8000);
  QCOMPARE(end.size(), 1);
  // Both rows must give the same 181 frames: the wheel takes as long to land whether it waited for
  // the result or not.
  QCOMPARE(int(end[0] - landFrom), 181);
  QCOMPARE(drum.size(), 2);  // the one restart, at a step of 15
  QCOMPARE(int(drum[1] - landFrom), 51);
  QCOMPARE(t.find("fortune_wheel").rotation(), angle);
  QCOMPARE(text(t, "hst_0"), QString::number(number));
  // The next period is already running, somewhere between 2:00 and 2:59 of its three minutes.
  QVERIFY(text(t, "fortune_time_txt").startsWith(QStringLiteral("02 : ")));
}

// A ticket sent by itself at 10 s whose reply comes only during the spin: betting stays closed
// until the win display has ended, and no stake is lost or counted twice.
void TestFunTarget::betReplyDuringTheSpinKeepsBettingClosed() {
  // Money on the way: 1000 less the 10 staked is 990, the result's credit is 990 as well because
  // the server has the ticket, and the late acceptance changes nothing. The stake for the next
  // draw then makes 980.
  TestTerminal t;
  t.state().print_enabled = false;
  QVERIFY(enter(t, 160));  // 20 left
  t.click("fortune_coin_10");
  t.press("fortune_bet1");
  t.advance(10000);  // sent at 10 s
  const int bet = t.lastRequest("bet");
  QVERIFY(bet >= 0);
  t.advance(5000);
  QVERIFY(t.answerLast("win", resultReply(4, 0, 990)));  // the server has taken the ticket
  t.advance(6000);                                       // the wheel turns
  QVERIFY(t.http.answer(accepted(), bet));
  QVERIFY(!t.find("fortune_bet2").wired(platform::Input::Press, "betting"));
  QVERIFY(!t.find("fortune_claim_btn").wired(platform::Input::Press, "betting"));
  // Either the press finds nothing to act on, or it is taken and leaves no stake; both count as
  // closed.
  QVERIFY(!t.press("fortune_bet2") || text(t, "fortune_bet2.bet_txt").isEmpty());
  for (int i = 0; i < 60 && !t.find("fortune_bet2").wired(platform::Input::Press, "betting"); ++i) t.advance(500);
  QVERIFY(t.find("fortune_bet2").wired(platform::Input::Press, "betting"));  // after the win display
  QCOMPARE(t.state().game_balance, 990.0);
  t.press("fortune_bet2");
  QCOMPARE(text(t, "fortune_bet2.bet_txt"), QStringLiteral("10"));
  QCOMPARE(t.state().game_balance, 980.0);
}

// A claim sent while stakes lay on the board, paid after those stakes went out as a ticket: the
// server's balance knew nothing of them, so they come off it once, and the ticket keeps them.
void TestFunTarget::claimPaidWhileATicketIsUnderWay() {
  // The claim leaves with 10 on the board, and the bet follows it. The claim's 1200 is less the 10
  // the server had not counted, so 1190. When the ticket is accepted the 10 has already come off,
  // and taking it again would give 1180.
  TestTerminal t;
  QVERIFY(enter(t, 100));
  t.click("fortune_coin_10");
  t.press("fortune_bet1");
  QVERIFY(t.type("fortune_claim_txt", "55", true));
  const int take = t.lastRequest("take");
  t.click("fortune_bet_btn");
  const int bet = t.lastRequest("bet");
  // Requests are numbered as they go out, so this makes sure that the claim really left before the
  // bet.
  QVERIFY(take >= 0 && bet > take);
  QVERIFY(t.http.answer(json({{"status", true}, {"total_won", 200}, {"balance", 1200}}), take));
  QCOMPARE(t.state().game_balance, 1190.0);
  QVERIFY(t.http.answer(accepted(), bet));
  QCOMPARE(t.state().game_balance, 1190.0);  // the server: 1200, less the ticket's 10
  QCOMPARE(text(t, "balance_txt"), QStringLiteral("1190.00"));
}

// Nothing is sent to the scanner until the button is pressed; then one "scan" goes out and the
// code that comes back lands in the claim field. The scan does not claim by itself: -1 means that
// no take request exists yet.
void TestFunTarget::scanButtonFillsTheClaimField() {
  TestTerminal t;
  t.scanner->scanner_connect();
  auto* socket = t.scannerSockets.last();
  socket->acceptConnection();
  QVERIFY(enter(t, 100));
  QVERIFY(socket->sent().isEmpty());
  QVERIFY(t.press("camera_123"));
  QCOMPARE(socket->sent(), QStringList{QStringLiteral("scan")});
  socket->deliver(R"({"code":"1180000042"})");
  QCOMPARE(text(t, "fortune_claim_txt"), QStringLiteral("1180000042"));
  QCOMPARE(t.lastRequest("take"), -1);  // it waits for the claim button
  t.press("fortune_claim_btn");
  QCOMPARE(t.http.requests()[t.lastRequest("take")].field("unique_id"), QStringLiteral("1180000042"));
}

// Left and entered again while the result request was out: its late answer belongs to the old
// visit and changes nothing; the new visit's own answer draws.
void TestFunTarget::resultOfAnEarlierVisitIsDropped() {
  TestTerminal t;
  QVERIFY(enter(t, 175));  // 5 left: asked at once
  const int old = t.lastRequest("win");
  t.press("fortune_closeGame");
  QVERIFY(enter(t, 175));
  const int fresh = t.lastRequest("win");
  // The second visit must have sent a request of its own; otherwise the two answers below would go
  // to the same one.
  QVERIFY(fresh > old);
  QVERIFY(t.http.answer(resultReply(9, 0, 1000), old));
  // Long enough for the countdown to end and for the wheel to land on 9, had the old answer been
  // accepted. Instead it is still turning, waiting for the new visit's result.
  t.advance(5000 + 7000);
  QVERIFY(t.find("fortune_wheel").rotation() != games::fortune_wheelAngle[9]);
  QCOMPARE(text(t, "hst_0"), QStringLiteral("4"));  // the strip as the entry brought it
  QVERIFY(t.http.answer(resultReply(2, 0, 1000), fresh));
  t.advance(7000);
  QCOMPARE(t.find("fortune_wheel").rotation(), games::fortune_wheelAngle[2]);
  QCOMPARE(text(t, "hst_0"), QStringLiteral("2"));
}

// Each row spoils one field that the printed ticket needs: missing, of the wrong type, not a
// number, or too large for whole points. An undefined value stands for "take the key out", since a
// JSON object cannot hold one.
void TestFunTarget::unreadableTicketFieldsKeepTheTicket_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QJsonValue>("value");
  QTest::newRow("bet_time missing") << "bet_time" << QJsonValue(QJsonValue::Undefined);
  QTest::newRow("bet_time a list") << "bet_time" << QJsonValue(QJsonArray{1});
  QTest::newRow("total_bet not a number") << "total_bet" << QJsonValue("thirty-five");
  QTest::newRow("total_bet beyond whole points") << "total_bet" << QJsonValue(1e300);
}

void TestFunTarget::unreadableTicketFieldsKeepTheTicket() {
  QFETCH(QString, key);
  QFETCH(QJsonValue, value);
  TestTerminal t;
  QVERIFY(enter(t, 100));
  t.click("fortune_coin_10");
  t.press("fortune_bet1");
  t.click("fortune_bet_btn");
  QJsonObject reply = QJsonDocument::fromJson(accepted().toUtf8()).object();
  if (value.isUndefined())
    reply.remove(key);
  else
    reply.insert(key, value);
  // The ticket is bought whatever its text fields hold. So the game stays, shows the id, keeps the
  // 10 debited and opens betting again; what is lost is the print, and the info line says so with
  // the ticket's id.
  QVERIFY(t.answerLast("bet", json(reply)));
  QVERIFY(t.host->isShown(games::screens::fortune));
  QCOMPARE(text(t, "txt_id"), QStringLiteral("BET ACCEPTED WITH ID: 118000042"));
  QCOMPARE(text(t, "fortune_info_txt"), QStringLiteral("Ticket not printed: 118000042"));
  QVERIFY(t.http.indexesOf(QStringLiteral("/print")).isEmpty());
  QCOMPARE(t.state().game_balance, 990.0);
  QVERIFY(t.find("fortune_bet2").wired(platform::Input::Press, "betting"));
}

// The status sorts a claim reply into three groups. True or 1 pays and takes over the balance;
// false or 0 shows the server's msg and leaves the balance; the texts "1" and "0" fit neither, so
// nothing changes. A reply that is not JSON leaves the game, and its message and balance columns
// are not looked at.
void TestFunTarget::claims_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("reply");
  QTest::addColumn<QString>("message");  // txt_msg afterwards
  QTest::addColumn<QString>("balance");  // balance_txt afterwards
  QTest::addColumn<bool>("stays");
  const QString paid = "Win points : 200";
  QTest::newRow("empty field") << ""
                               << ""
                               << "Specify ticket id"
                               << "1000.00" << true;
  QTest::newRow("paid") << "55" << json({{"status", true}, {"total_won", 200}, {"balance", 1200}}) << paid << "1200.00"
                        << true;
  QTest::newRow("paid as 1") << "55" << json({{"status", 1}, {"total_won", 200}, {"balance", 1200}}) << paid
                             << "1200.00" << true;
  QTest::newRow("text 1 does nothing") << "55" << json({{"status", "1"}, {"total_won", 200}, {"balance", 1200}}) << ""
                                       << "1000.00" << true;
  QTest::newRow("refused") << "55" << json({{"status", false}, {"msg", "Already claimed"}}) << "Already claimed"
                           << "1000.00" << true;
  QTest::newRow("refused as 0") << "55" << json({{"status", 0}, {"msg", "No win"}}) << "No win"
                                << "1000.00" << true;
  QTest::newRow("text 0 does nothing") << "55" << json({{"status", "0"}, {"msg", "No win"}}) << ""
                                       << "1000.00" << true;
  QTest::newRow("unreadable") << "55"
                              << "<html>"
                              << ""
                              << "" << false;
}

void TestFunTarget::claims() {
  QFETCH(QString, id);
  QFETCH(QString, reply);
  QFETCH(QString, message);
  QFETCH(QString, balance);
  QFETCH(bool, stays);
  TestTerminal t;
  QVERIFY(enter(t, 0));
  QVERIFY(t.type("fortune_claim_txt", id, true));
  // An empty reply column means that no request is expected: the empty field is refused on the
  // spot, so there is nothing to answer.
  if (!reply.isEmpty()) QVERIFY(t.answerLast("take", reply));
  QCOMPARE(t.host->isShown(games::screens::fortune), stays);
  if (!stays) return;
  QCOMPARE(text(t, "txt_msg"), message);
  QCOMPARE(text(t, "balance_txt"), balance);
}

// The server's balance in a paid claim does not know of stakes still on the board; clearing them
// afterwards must give back only what was taken for them.
void TestFunTarget::paidClaimKeepsStakesOnTheBoardDebited() {
  TestTerminal t;
  QVERIFY(enter(t, 140));
  t.click("fortune_coin_10");
  t.press("fortune_bet1");
  QCOMPARE(t.state().game_balance, 990.0);
  QVERIFY(t.type("fortune_claim_txt", "55", true));
  QVERIFY(t.answerLast("take", json({{"status", true}, {"total_won", 200}, {"balance", 1200}})));
  // The server's 1200 less the 10 still on the board. Shown as 1200, the balance would grow to
  // 1210 when Clear gives the 10 back.
  QCOMPARE(t.state().game_balance, 1190.0);
  QCOMPARE(text(t, "balance_txt"), QStringLiteral("1190.00"));
  t.press("fortune_clear_btn");
  QCOMPARE(t.state().game_balance, 1200.0);
}

// The exact fields in the exact order they are sent. The stakes are 10 on position 1 and 5 on
// position 9, so the total is 15 and the balance 985. The time request names just the game, with
// no player.
void TestFunTarget::requestsCarryTheirFieldsInOrder_data() {
  QTest::addColumn<QString>("call");
  QTest::addColumn<QString>("fields");
  QTest::newRow("bet") << "bet"
                       << "uid=77&game_id=118&dev=2&bet_values=[0,10,0,0,0,0,0,0,0,5]&current_balance=985&total_bet=15"
                          "&print_stat=1";
  QTest::newRow("take") << "take"
                        << "uid=77&game_id=118&dev=2&unique_id= 0042a";
  QTest::newRow("time") << "time"
                        << "game_id=118";
  QTest::newRow("win") << "win"
                       << "uid=77&game_id=118&dev=2";
}

void TestFunTarget::requestsCarryTheirFieldsInOrder() {
  QFETCH(QString, call);
  QFETCH(QString, fields);
  TestTerminal t;
  t.state().uid = 77;
  QVERIFY(enter(t, 140));                                // 40 left
  QVERIFY(t.type("fortune_claim_txt", " 0042a", true));  // sent as typed
  t.click("fortune_coin_10");
  t.press("fortune_bet1");
  t.click("fortune_coin_5");
  t.press("fortune_bet9");
  t.press("fortune_claim_enable_btn");  // auto-claim off: print_stat 1
  t.click("fortune_bet_btn");
  QVERIFY(t.answerLast("bet", accepted()));
  // 40 s left less 35 leaves 5, so by now one run has sent all four kinds of request, and each row
  // picks its own.
  t.advance(35000);  // past the re-sync at 30 and the result request at 5
  const int at = t.lastRequest(call);
  QVERIFY(at >= 0);
  QStringList sent;
  for (const auto& [name, value] : t.http.requests()[at].fields) sent << name + "=" + value;
  QCOMPARE(sent.join('&'), fields);
}

// Goes through closing, result, spin, bonus and win display, because a control that only one of
// these stages uses is not looked up before then. The 20 s cover the last 5 s of the countdown and
// what follows it.
void TestFunTarget::everyControlNameExists() {
  TestTerminal t;
  QVERIFY(enter(t, 170));
  t.advance(5000);
  QVERIFY(t.answerLast("win", resultReply(9, 50, 1050)));
  t.advance(20000);
  QVERIFY(t.stage.missingNames().isEmpty());
  // The screen drawn during the spin, for anyone to look at.
  QVERIFY(t.stage.renderToFile(QCoreApplication::applicationDirPath() + "/fun_target_after_draw.png"));
}

void TestFunTarget::oneEntryOnTheLaunchersGroup() {
  TestTerminal t;
  int entries = 0;
  // Counts a match on either the prefix or the id, so a second entry that shares just one of them
  // is found too.
  for (const auto& e : t.host->games()) entries += (e.prefix == "fortune" || e.gameId == "118");
  QCOMPARE(entries, 1);
  const shell::GameEntry* e = t.host->gameById("118");
  // The launcher calls these through the entry, so each has to be filled in before the game can be
  // reached.
  QVERIFY(e && e->resetState && e->takeStartReply && e->showPrintError);
  QCOMPARE(e->claimField, QStringLiteral("fortune_claim_txt"));

  // The launcher's group holds what the start reply brought, and its countdown drives the game.
  QVERIFY(enter(t, 100));
  // A reference, not a copy: the later checks read the same group that the running game changes.
  auto& g = testsupport::gameGroups(*t.host).fortune;
  QCOMPARE(g.fortune_time_left, 80.0);
  QCOMPARE(g.fortune_history, (QList<double>{4, 2}));
  QCOMPARE(g.fortune_gamePlay, 7.0);
  t.advance(3000);
  QCOMPARE(g.fortune_time_remaining, 77.0);
  QCOMPARE(text(t, "fortune_time_txt"), QStringLiteral("01 : 17"));

  e->showPrintError(QStringLiteral("Connection refused"));
  QCOMPARE(text(t, "fortune_info_txt"), QStringLiteral("Connection refused"));

  // The start-up's reset stops the countdown: nothing ticks any more.
  e->resetState();
  QVERIFY(!g.fortuneTimer.running());
  t.advance(5000);
  QCOMPARE(text(t, "fortune_time_txt"), QStringLiteral("01 : 17"));
  QVERIFY(g.fortune_history.isEmpty());
}

// Follows the group's values through one period. The flag fortune_betSend is up exactly while the
// bet is out, and on acceptance the total moves to fortune_previous_total: that is the 20 staked
// here, not the 35 in the reply.
void TestFunTarget::stateGroupFollowsTheGame() {
  TestTerminal t;
  auto& g = testsupport::gameGroups(*t.host).fortune;
  QVERIFY(enter(t, 150));  // 30 left
  QCOMPARE(g.fortuneMaxBet, 100000.0);
  t.click("fortune_coin_10");
  QCOMPARE(g.fortune_coinValue, 10.0);
  t.press("fortune_bet1");
  t.press("fortune_bet2");
  QCOMPARE(g.fortune_totalBet, 20.0);
  t.click("fortune_bet_btn");
  QVERIFY(g.fortune_betSend);
  QVERIFY(t.answerLast("bet", accepted()));
  QVERIFY(!g.fortune_betSend);
  QCOMPARE(g.fortune_previous_total, 20.0);
  QCOMPARE(g.fortune_totalBet, 0.0);
  t.advance(25000);  // 5 left: the result asked with a fresh budget
  // The budget of five goes down by one for a "wait", once its second has passed, and by one at
  // once for a failure: 5, 4, 3. resultTries shows what happens when it runs out.
  QCOMPARE(g.fortune_win_access_counter, 5.0);
  QVERIFY(t.answerLast("win", json({{"status", "wait"}})));
  t.advance(1000);
  QCOMPARE(g.fortune_win_access_counter, 4.0);
  QVERIFY(t.http.fail(QStringLiteral("down"), t.lastRequest("win")));
  QCOMPARE(g.fortune_win_access_counter, 3.0);
}

void TestFunTarget::everyStateDraws() {
  // Each state of the screen, drawn for a person to look at (into the build's screens folder).
  const QString dir = qEnvironmentVariable("FUN_TARGET_SCREENS", QDir::tempPath() + "/fun_target_screens");
  QVERIFY(QDir().mkpath(dir));
  auto shot = [&](TestTerminal& t, const char* name) { QVERIFY(t.stage.renderToFile(dir + "/" + name + ".png")); };
  TestTerminal t;
  QVERIFY(enter(t, 60, 1000, 100));  // 120 s left
  t.advance(3000);                   // past the entry notice
  shot(t, "1_entry");
  t.click("fortune_coin_10");
  t.press("fortune_bet0");
  t.press("fortune_bet7");
  t.click("fortune_coin_50");
  t.press("fortune_bet3");
  shot(t, "2_staked_board");
  t.press("fortune_bet3");
  // The limit is 100: the second coin of 50 fills position 3 and the third is refused, which
  // brings up the message to be drawn.
  t.press("fortune_bet3");
  QVERIFY(t.find("fortune_msg").visible());
  t.advance(300);
  shot(t, "3_message_panel");
  t.advance(3000);
  t.click("fortune_bet_btn");
  QVERIFY(t.answerLast("bet", accepted()));
  t.advance(300);
  QVERIFY(t.find("fortune_msg").visible());
  shot(t, "4_bet_accepted");
  // The countdown is read from the game instead of being worked out, so this step still stops just
  // past the closing mark if the waits above are changed.
  const int left = static_cast<int>(testsupport::gameGroups(*t.host).fortune.fortune_time_remaining);
  t.advance((left - 10) * 1000 + 400);  // just past 10 s left: betting closes
  QVERIFY(!t.find("fortune_bet0").wired(platform::Input::Press, "betting"));
  QCOMPARE(t.find("fortune_msg.contents").lookLabel(), QStringLiteral("no_more"));
  shot(t, "7_betting_closed");
  t.advance(4600);
  QVERIFY(t.answerLast("win", resultReply(7, 100, 1100, 2)));
  t.advance(6000);  // the period ends and the wheel turns
  QVERIFY(t.find("fortune_time_txt").visible());
  shot(t, "5_spin_mid_way");
  // The popup comes some time after the wheel stops. The loop gives it at most 40 steps of 500 ms,
  // and the check after it fails the test if it never came.
  for (int i = 0; i < 40 && !t.find("fortune_win_popup").visible(); ++i) t.advance(500);
  QVERIFY(t.find("fortune_win_popup").visible());
  QVERIFY(t.find("winCoins").visible());
  shot(t, "6_win_popup_coin_shower");
}

// The test class is declared in a .cpp file, so the generated moc file has to be included after
// it; without that the class has no meta-object and the program does not link.
QTEST_MAIN(TestFunTarget)
#include "tst_fun_target.moc"
