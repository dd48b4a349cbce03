// Horse Race on the virtual clock: the board, tickets and claims, the draw cycle and the race
// with its leader board and photo finish.
#include "games/kernel/board.h"
#include "games/twelve_boards/horse_race/horse_race.h"
#include "games/twelve_boards/horse_race/race_legs.h"
#include "platform/capture/capture.h"
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/terminal/test_terminal.h"

#include <QDir>
#include <QJsonDocument>
#include <QtTest>

#include <random>

using testsupport::TestTerminal;
namespace screens = shell::screens;
using games::kHorses;

namespace {

// Plays the game on a test terminal whose clock and server are both in the test's hands. Most
// cases run the same way: enter() feeds a start reply with a chosen number of seconds left,
// controls are pressed, time is advanced by exact milliseconds, and answerLast() or fail() settles
// the request the game has just made. What is checked is the text, look and position of named
// controls and the fields of the requests sent. Order matters, since a reply can only be given
// once the game has asked, and the result is asked for with five seconds left.
QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

// One value for each of the twelve horses, used for limits and bonuses alike.
QJsonArray twelve(double each) {
  QJsonArray a;
  for (int i = 0; i < 12; ++i) a.append(each);
  return a;
}

// The server reports seconds elapsed in a draw of 120, so `left` is turned round: 5 left is sent
// as time 115. History entries are horse indexes from 0, newest first, and entry i gets the time
// 13:0i, so the newest reads 13:00. The reply is taken before the screen is shown, and a refused
// one gives false.
bool enter(TestTerminal& t, int left, double credit = 1000, QJsonArray limits = twelve(5000),
           QJsonArray history = {4, 11, 2, 7}) {
  QJsonArray times;
  for (int i = 0; i < history.size(); ++i) times.append(QStringLiteral("13:0%1").arg(i));
  const QJsonObject reply{{"status", true},      {"credit", credit},      {"win_position", 4},
                          {"history", history},  {"history_time", times}, {"history_bonus", twelve(1)},
                          {"max_limit", limits}, {"game_play", 77},       {"next_draw", "2024-05-01 13:08:00"},
                          {"time", 120 - left}};
  const auto* e = t.host->gameById("69");
  if (!e || !e->takeStartReply(reply)) return false;
  t.host->show(games::screens::hrs);
  return true;
}

// Horse i's leg targets: a spread field, the winner anywhere before its finish.
QJsonArray legsOf(int horse) {
  QJsonArray a;
  // Horse 0 runs 140, 180, 220, 260, 300 and horse 11 runs 173, 246, 319, 392, 465. All stay short
  // of the finish at 675, so only the winner's replaced last target can reach it.
  for (int l = 0; l < 5; ++l) a.append(100 + (l + 1) * (40 + horse * 3));
  return a;
}

// `winner` is an index from 0, shown on screen as the number one higher. The limits are 4000 where
// the start reply gives 5000, which lets a case tell whose limits are in force.
QJsonObject result(int winner, double won = 0, double credit = 1000) {
  QJsonArray pos, times;
  for (int i = 0; i < 12; ++i) {
    pos.append(legsOf(i));
    times.append(QJsonArray{9, 9, 9, 9, 9});  // replaced by the fixed legs
  }
  return {{"status", true},
          {"credit", credit},
          {"winNumber", winner},
          {"next_draw", "2024-05-01 13:10:00"},
          {"won", won},
          {"bonus", 1},
          {"history", QJsonArray{winner, 4, 11}},
          {"history_bonus", QJsonArray{1, 1, 1}},
          {"history_time", QJsonArray{"13:08", "13:06", "13:04"}},
          {"max_limit", twelve(4000)},
          {"pos", pos},
          {"times", times}};
}

// The stakes listed are 10, 20 and 5 on horses 1, 6 and 12, which add up to the 35.00 of
// total_bet. They need not match what the test put on the board, so a printed ticket shows which
// of the two it was made from.
QString accepted(const QString& id = "100000042") {
  return json({{"status", true},
               {"unique_id", id},
               {"max_limit", twelve(5000)},
               {"play_details", QJsonArray{10, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 5}},
               {"draw_time", "2024-05-01 13:08:00"},
               {"bet_time", "2024-05-01 13:06:10"},
               {"total_bet", "35.00"}});
}

// Carries no limits, so those of the last result must stay in force. The default of 2 elapsed
// leaves 118 seconds; 115 leaves five, which makes the game ask for the next result at once.
QString restartReply(int elapsed = 2) {
  return json({{"status", true},
               {"credit", 10000},
               {"history", QJsonArray{3, 4}},
               {"history_bonus", QJsonArray{1, 1}},
               {"history_time", QJsonArray{"13:10", "13:08"}},
               {"time", elapsed},
               {"game_play", 78},
               {"next_draw", "2024-05-01 13:12:00"}});
}

QString text(TestTerminal& t, const QString& name) { return t.find(name).text(); }
// A horse without a stake shows an empty text, not "0".
QString stake(TestTerminal& t, int i) { return t.find(QStringLiteral("bet%1").arg(i)).child("chips_txt").text(); }
QString info(TestTerminal& t) { return text(t, "hrs_infoTxt"); }
QString popup(TestTerminal& t) { return text(t, "hrs_msg.contents.txt_msg"); }
double horseX(TestTerminal& t, int i) { return t.find(QStringLiteral("horse_%1").arg(i)).x(); }
bool leftForLobby(TestTerminal& t) { return t.host->isShown(screens::lobby); }

// Enters with five seconds left, the result asked at once and answered: the race starts with
// the countdown's end.
bool toRaceStart(TestTerminal& t, int winner, double won = 0) {
  if (!enter(t, 5)) return false;
  if (!t.answerLast("win", json(result(winner, won)))) return false;
  t.advance(5000);
  return true;
}

}  // namespace

// The slots that play the game build their own terminal, for each row or each pass of a loop, so
// no stake, request or clock time carries over from one to the next.
class TestHorseRace : public QObject {
  Q_OBJECT
 private slots:
  void entry_data();
  void entry();
  void stakeRule_data();
  void stakeRule();
  void groups_data();
  void groups();
  void randomPicks();
  void boardButtons();
  void tickets_data();
  void tickets();
  void printedTicket();
  void autoSendFollowsTheTerminalSwitch_data();
  void autoSendFollowsTheTerminalSwitch();
  void claims_data();
  void claims();
  void resultPolicy_data();
  void resultPolicy();
  void retryBudgetRenewsEachDraw();
  void unreadableResult_data();
  void unreadableResult();
  void resyncPastTheAskMark_data();
  void resyncPastTheAskMark();
  void closingTicks();
  void raceLegs_data();
  void raceLegs();
  void leaderBoardFollowsTheHorses();
  void runningOrderTable_data();
  void runningOrderTable();
  void photoFinish();
  void wholeDrawToTheNextPeriod();
  void resultAfterTheCountdown();
  void leaving_data();
  void leaving();
  void history_data();
  void history();
  void everyControlNameExists();
  void everyStateDraws();
};

// The rows stand on both sides of two marks: betting is open with 11 left and closed with 10, and
// the result is not yet asked with 6 left but is with 5.
void TestHorseRace::entry_data() {
  QTest::addColumn<int>("left");
  QTest::addColumn<bool>("open");
  QTest::addColumn<bool>("asked");
  QTest::newRow("11 left") << 11 << true << false;
  QTest::newRow("10 left") << 10 << false << false;
  QTest::newRow("6 left") << 6 << false << false;
  QTest::newRow("5 left") << 5 << false << true;
}

void TestHorseRace::entry() {
  QFETCH(int, left);
  QFETCH(bool, open);
  QFETCH(bool, asked);
  TestTerminal t;
  t.state().print_enabled = false;  // the toggles start on whatever the switches say
  QVERIFY(enter(t, left));
  QCOMPARE(t.find("bet0").wired(platform::Input::Press, "betting"), open);
  QCOMPARE(t.lastRequest("win") >= 0, asked);
  QCOMPARE(text(t, "hrse_balance_txt"), QStringLiteral("1000.00"));
  QCOMPARE(text(t, "hrse_player_txt"), QStringLiteral("Welcome"));
  QCOMPARE(text(t, "hrse_unique_id_txt"), QStringLiteral("77"));
  QCOMPARE(text(t, "totText"), QStringLiteral("0"));
  QCOMPARE(text(t, "nextDraw_time"), QStringLiteral("2024-05-01 13:08:00"));
  QCOMPARE(t.find("coin5").look(), 2);
  QCOMPARE(t.find("hrs_print_enable_btn").look(), 2);
  QCOMPARE(t.find("hrs_claim_enable_btn").look(), 2);
  // The track starts parked at 3000 and stands at 300 once the race is over.
  QCOMPARE(t.find("horse_baground").x(), 3000.0);
  // Entry shows the betting window even with betting closed; it is the first tick that takes it
  // away.
  QVERIFY(t.find("hrs_bettingWindow").visible());
  if (open) QCOMPARE(info(t), QStringLiteral("Place Your Bets."));
  t.advance(1000);
  // From ten seconds left the window goes; with six left the five-second tick asks.
  QCOMPARE(t.find("hrs_bettingWindow").visible(), left > 11);
  if (left == 6) QVERIFY(t.lastRequest("win") >= 0);
}

// The rows fix the order of the checks as well as their limits. With a credit of 15 and a limit of
// 10, the second coin of 10 breaks both rules, and the message about the limit shows that it is
// tested before the balance. A balance that is too short refuses the coin without a pop-up.
void TestHorseRace::stakeRule_data() {
  QTest::addColumn<double>("credit");
  QTest::addColumn<double>("limit");
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("presses");  // coins of 10 on horse 3
  QTest::addColumn<QString>("staked");
  QTest::addColumn<QString>("message");  // the pop-up's, empty: none
  QTest::newRow("to the limit") << 1000.0 << 20.0 << 60 << 2 << "20"
                                << "";
  QTest::newRow("past the limit") << 1000.0 << 20.0 << 60 << 3 << "20"
                                  << "Draw limit reached.";
  QTest::newRow("limit before balance") << 15.0 << 10.0 << 60 << 2 << "10"
                                        << "Draw limit reached.";
  QTest::newRow("whole balance") << 10.0 << 100.0 << 60 << 1 << "10"
                                 << "";
  QTest::newRow("balance short, silent") << 15.0 << 100.0 << 60 << 2 << "10"
                                         << "";
  // Ten thousand coins of 10 make exactly 100000. Credit and draw limit are both 200000 here, so
  // the table limit is the only rule that can stop the next coin.
  QTest::newRow("table limit exactly") << 200000.0 << 200000.0 << 60 << 10000 << "100000"
                                       << "";
  QTest::newRow("past the table limit") << 200000.0 << 200000.0 << 60 << 10001 << "100000"
                                        << "Maximum allowed = 100000";
}

void TestHorseRace::stakeRule() {
  QFETCH(double, credit);
  QFETCH(double, limit);
  QFETCH(int, left);
  QFETCH(int, presses);
  QFETCH(QString, staked);
  QFETCH(QString, message);
  TestTerminal t;
  QVERIFY(enter(t, left, credit, twelve(limit)));
  QVERIFY(t.click("coin10"));
  QCOMPARE(t.find("coin10").look(), 2);
  QCOMPARE(t.find("coin5").look(), 1);
  QCOMPARE(info(t), QStringLiteral("Place Your Bets."));
  for (int i = 0; i < presses; ++i) t.press("bet3");
  // A placed stake empties the info line; a stake on one horse leaves the win field.
  QCOMPARE(info(t), QString());
  QCOMPARE(text(t, "TotalWon"), QStringLiteral("0"));
  QCOMPARE(stake(t, 3), staked);
  QCOMPARE(text(t, "totText"), staked);
  // The refused coins must cost nothing: only the stake that stands is taken off the credit.
  QCOMPARE(text(t, "hrse_balance_txt"), QString::number(credit - staked.toDouble(), 'f', 2));
  QCOMPARE(t.find("hrs_msg").visible(), !message.isEmpty());
  if (!message.isEmpty()) QCOMPARE(popup(t), message);
}

// Members are indexes from 0 while the buttons speak of horse numbers, so the odd horses 1, 3, 5
// are the even indexes 0, 2, 4.
void TestHorseRace::groups_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QList<int>>("members");
  QTest::newRow("first six") << "firstSix" << QList<int>{0, 1, 2, 3, 4, 5};
  QTest::newRow("second six") << "secondSix" << QList<int>{6, 7, 8, 9, 10, 11};
  QTest::newRow("odd horses") << "horseOdd" << QList<int>{0, 2, 4, 6, 8, 10};
  QTest::newRow("even horses") << "horseEven" << QList<int>{1, 3, 5, 7, 9, 11};
}

void TestHorseRace::groups() {
  QFETCH(QString, button);
  QFETCH(QList<int>, members);
  TestTerminal t;
  // A balance of three coins: the first three members, the rest refused in silence.
  QVERIFY(enter(t, 60, 15));
  QVERIFY(t.press(button));
  QCOMPARE(text(t, "TotalWon"), QString());  // a group's stakes empty the win field
  // The place in the member list decides who is paid for: for the second six, horses 7, 8 and 9
  // get 5 each and use up the 15, and horses 10 to 12 get nothing.
  for (int i = 0; i < 12; ++i)
    QCOMPARE(stake(t, i), members.indexOf(i) >= 0 && members.indexOf(i) < 3 ? QStringLiteral("5") : QString());
  QCOMPARE(text(t, "hrse_balance_txt"), QStringLiteral("0.00"));
  QVERIFY(!t.find("hrs_msg").visible());
}

// The picks are made predictable by two generators with the same seed. The game draws from one and
// the expected list from the other, so they agree only if the button takes its numbers from the
// random service in the same order as pickDistinct.
void TestHorseRace::randomPicks() {
  for (int n : {2, 4, 8, 10}) {
    TestTerminal t;
    std::mt19937 source(1234 + n), again(1234 + n);
    std::uniform_real_distribution<double> uniform(0, 1);
    t.host->services().random = [&] { return uniform(source); };
    QVERIFY(enter(t, 60));
    QVERIFY(t.press(QStringLiteral("horseRandom%1").arg(n)));
    std::uniform_real_distribution<double> uniform2(0, 1);
    const QList<int> expected = games::pickDistinct(n, 12, [&] { return uniform2(again); });
    QCOMPARE(QSet<int>(expected.begin(), expected.end()).size(), n);
    for (int i = 0; i < 12; ++i) QCOMPARE(stake(t, i), expected.contains(i) ? QStringLiteral("5") : QString());
    // The coin selected on entry is 5, so four picks come to 20. A horse picked twice would hold
    // 10 and fail the check above.
    QCOMPARE(text(t, "totText"), QString::number(5 * n));
  }
}

void TestHorseRace::boardButtons() {
  TestTerminal t;
  QVERIFY(enter(t, 60, 1000, twelve(30)));
  t.click("coin10");
  t.press("bet4");
  t.press("bet4");
  t.press("bet7");
  // Double: horse 5's forty would pass its limit, horse 8 doubles.
  t.press("double_btn");
  QCOMPARE(stake(t, 4), QStringLiteral("20"));
  QCOMPARE(stake(t, 7), QStringLiteral("20"));
  QCOMPARE(popup(t), QStringLiteral("Draw limit reached."));
  // One right press takes the doubling back, the next a coin.
  t.rightPress("bet7");
  QCOMPARE(stake(t, 7), QStringLiteral("10"));
  t.rightPress("bet7");
  QCOMPARE(stake(t, 7), QString());
  QCOMPARE(t.find("bet7").look(), 1);
  // Only horse 5's 20 is still on the board, so 980 shows that horse 8's doubling and its first
  // coin were both given back.
  QCOMPARE(text(t, "hrse_balance_txt"), QStringLiteral("980.00"));
  // Clear gives everything back and calls for bets.
  t.press("clear_btn");
  QCOMPARE(text(t, "hrse_balance_txt"), QStringLiteral("1000.00"));
  QCOMPARE(text(t, "totText"), QStringLiteral("0"));
  QCOMPARE(info(t), QStringLiteral("Place Your Bets."));
  // Repeat: the last accepted ticket again, once, on an empty board only.
  t.press("bet0");
  t.press("bet_btn");
  QVERIFY(t.answerLast("bet", accepted()));
  // With this stake on the board the repeat must do nothing. Once it is taken off, the same button
  // places the old ticket.
  t.press("bet1");
  t.click("rebet_btn");
  QCOMPARE(stake(t, 0), QString());
  t.rightPress("bet1");
  t.click("rebet_btn");
  QCOMPARE(stake(t, 0), QStringLiteral("10"));
  t.rightPress("bet0");  // the repeated stake is one addition
  QCOMPARE(stake(t, 0), QString());
  // The accepted ticket cost 10, and nothing else is missing. The repeat therefore used the stakes
  // that were sent, not the reply's list, which also names horses 6 and 12.
  QCOMPARE(text(t, "hrse_balance_txt"), QStringLiteral("990.00"));
  // Coins answer with betting closed too.
  t.press("bet0");
  t.press("bet_btn");
  // Sending a ticket closes betting until its reply is in.
  QVERIFY(!t.find("bet0").wired(platform::Input::Press, "betting"));
  QVERIFY(t.click("coin100"));
  QCOMPARE(t.find("coin100").look(), 2);
}

// An accepted ticket keeps the game on screen, and betting reopens only while enough time is left.
// A refusal with any message, an unknown status and a text that is no JSON all end the visit at
// the lobby.
void TestHorseRace::tickets_data() {
  QTest::addColumn<int>("left");
  QTest::addColumn<QString>("reply");
  QTest::addColumn<bool>("reopened");
  QTest::addColumn<QString>("screen");
  QTest::newRow("accepted, 11 left") << 31 << accepted() << true << games::screens::hrs;
  QTest::newRow("accepted, 10 left") << 30 << accepted() << false << games::screens::hrs;
  QTest::newRow("refused, expired") << 60 << json({{"status", false}, {"msg", "Expired"}}) << false << screens::lobby;
  QTest::newRow("refused") << 60 << json({{"status", false}, {"msg", "No"}}) << false << screens::lobby;
  QTest::newRow("other status") << 60 << json({{"status", 3}}) << false << screens::lobby;
  QTest::newRow("unreadable") << 60 << "<html>" << false << screens::lobby;
}

void TestHorseRace::tickets() {
  QFETCH(int, left);
  QFETCH(QString, reply);
  QFETCH(bool, reopened);
  QFETCH(QString, screen);
  TestTerminal t;
  QVERIFY(enter(t, left));
  // An empty board is turned down on the terminal itself: the message appears and no request goes
  // out.
  t.press("bet_btn");
  QCOMPARE(info(t), QStringLiteral("Bet must be 2 or more !"));
  QCOMPARE(t.lastRequest("bet"), -1);
  t.click("coin2");
  t.press("bet0");
  t.click("coin10");
  t.press("bet5");
  // The 11-second row sends with 11 left, the 10-second row answers with 10.
  if (left == 31 || left == 30) t.advance(20000);
  t.press("bet_btn");
  const int bet = t.lastRequest("bet");
  QVERIFY(bet >= 0);
  const auto& r = t.http.requests()[bet];
  QCOMPARE(r.field("game_id"), QStringLiteral("69"));
  // One entry per horse in order: 2 on horse 1 and 10 on horse 6. The total is 12 and the balance
  // sent is already reduced by it, 1000 - 12 = 988.
  QCOMPARE(r.field("bet_values"), QStringLiteral("[2,0,0,0,0,10,0,0,0,0,0,0]"));
  QCOMPARE(r.field("total_bet"), QStringLiteral("12"));
  QCOMPARE(r.field("current_balance"), QStringLiteral("988"));
  QCOMPARE(r.field("print_stat"), QStringLiteral("2"));
  QVERIFY(!t.find("bet0").wired(platform::Input::Press, "betting"));
  if (left == 30) t.advance(1000);
  QVERIFY(t.answerLast("bet", reply));
  QCOMPARE(t.host->shown(), screen);
  // From here on the checks concern accepted tickets only.
  if (screen != games::screens::hrs) return;
  QCOMPARE(info(t), QStringLiteral("Your Bet has been Accepted and id is : 100000042"));
  QCOMPARE(t.find("bet0").wired(platform::Input::Press, "betting"), reopened);
  // The board is empty either way, and its total says so.
  QCOMPARE(stake(t, 5), QString());
  QCOMPARE(text(t, "totText"), QStringLiteral("0"));
  QCOMPARE(text(t, "hrse_balance_txt"), QStringLiteral("988.00"));
  // The total is read again after a tick, in case the countdown writes back a sum from before the
  // ticket.
  t.advance(1000);
  QCOMPARE(text(t, "totText"), QStringLiteral("0"));
}

void TestHorseRace::printedTicket() {
  TestTerminal t;
  t.state().printName = "demo";
  QVERIFY(enter(t, 60));
  t.press("bet0");
  t.press("bet_btn");
  // A limit that is no number never keeps a bought ticket from the printer.
  QVERIFY(t.answerLast("bet", QString(accepted()).replace("\"max_limit\":[5000", "\"max_limit\":[\"many\"")));
  QVERIFY(t.host->isShown(games::screens::hrs));
  const auto prints = t.http.indexesOf("/print");
  QCOMPARE(prints.size(), 1);
  const QJsonObject body = t.http.requests()[prints[0]].jsonDocument().object();
  // The board held a single coin of 5, yet 10, 20 and 5 are printed: the ticket is made from the
  // reply's stakes. Two horses share a row, the third is padded to the full width, and the total
  // 35.00 is cut to 35.
  QCOMPARE(body.value("content").toString(), QStringLiteral("For Amusement Only\ndemo\nGN  : HR\nDT  : 2024-05-01 "
                                                            "13:08:00\nTT  : 2024-05-01 13:06:10\nTP  : 35\n"
                                                            "I         P        I         P\n"
                                                            "*        10        /*       20\n"
                                                            "=**       5                   \n"));
  QCOMPARE(body.value("code").toString(), QStringLiteral("100000042"));
  // The print toggle off: not printed; the auto-claim toggle decides print_stat alone.
  t.press("hrs_print_enable_btn");
  t.press("hrs_claim_enable_btn");
  // The toggle belongs to this screen, and turning it off leaves the terminal's own print switch
  // as it was.
  QVERIFY(t.state().print_enabled);
  t.press("bet0");
  t.press("bet_btn");
  QCOMPARE(t.http.requests()[t.lastRequest("bet")].field("print_stat"), QStringLiteral("1"));
  QVERIFY(t.answerLast("bet", accepted("100000043")));
  QCOMPARE(t.http.indexesOf("/print").size(), 1);
}

// The terminal's switch alone decides. The last two rows differ only in this screen's toggle, and
// neither sends.
void TestHorseRace::autoSendFollowsTheTerminalSwitch_data() {
  QTest::addColumn<bool>("switchOn");
  QTest::addColumn<bool>("toggleOff");
  QTest::addColumn<bool>("sent");
  QTest::newRow("switch off") << false << false << true;
  QTest::newRow("switch on, toggle off") << true << true << false;
  QTest::newRow("switch on") << true << false << false;
}

// Entered with 15 seconds left, the stake is still unsent with 11 left and goes out on the tick
// that reaches 10, without the bet button.
void TestHorseRace::autoSendFollowsTheTerminalSwitch() {
  QFETCH(bool, switchOn);
  QFETCH(bool, toggleOff);
  QFETCH(bool, sent);
  TestTerminal t;
  t.state().print_enabled = switchOn;
  QVERIFY(enter(t, 15));
  if (toggleOff) t.press("hrs_print_enable_btn");
  t.press("bet0");
  t.advance(4000);
  QVERIFY(t.lastRequest("bet") < 0);
  t.advance(1000);  // ten seconds left
  QCOMPARE(t.lastRequest("bet") >= 0, sent);
  if (!sent) return;
  QVERIFY(t.answerLast("bet", accepted()));
  QCOMPARE(t.http.indexesOf("/print").size(), 1);  // this screen's toggle is on
}

void TestHorseRace::claims_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("balance");
  // 30 points lie on the board: the credit already counts them back, so they come off it.
  QTest::newRow("paid") << json({{"status", true}, {"total_won", 90}, {"credit", 1060}}) << "Win points : 90"
                        << "1030.00";
  QTest::newRow("refused") << json({{"status", false}, {"msg", "Already claimed"}}) << "Already claimed"
                           << "970.00";
  QTest::newRow("other status") << json({{"status", "x"}}) << ""
                                << "970.00";
  QTest::newRow("unreadable") << "{"
                              << "lobby"
                              << "";
}

void TestHorseRace::claims() {
  QFETCH(QString, reply);
  QFETCH(QString, shown);
  QFETCH(QString, balance);
  TestTerminal t;
  QVERIFY(enter(t, 60));
  t.click("coin10");
  for (int i = 0; i < 3; ++i) t.press("bet2");
  // With nothing typed the button only asks for an id, and no claim is sent.
  t.press("hrs_Claim_btn");
  QCOMPARE(info(t), QStringLiteral("Specify your ticket id"));
  QCOMPARE(t.lastRequest("take"), -1);
  QVERIFY(t.type("hrseClaim_txt", "100000042", true));
  const int take = t.lastRequest("take");
  QVERIFY(take >= 0);
  QCOMPARE(t.http.requests()[take].field("unique_id"), QStringLiteral("100000042"));
  QCOMPARE(t.http.requests()[take].field("game_id"), QStringLiteral("69"));
  QVERIFY(t.http.answer(reply, take));
  // "lobby" in this column is a marker for the row that ends the visit, not a text on the screen.
  if (shown == "lobby") {
    QVERIFY(leftForLobby(t));
    return;
  }
  if (!shown.isEmpty()) {
    QCOMPARE(info(t), shown);
    QCOMPARE(popup(t), shown);
  }
  QCOMPARE(text(t, "hrse_balance_txt"), balance);
  // Clearing afterwards gives back exactly what the board held.
  t.press("clear_btn");
  // For the paid row 1030 + 30 gives 1060, the credit the server reported. Had the board not been
  // taken off when the reply came, the clear would count its 30 twice.
  QCOMPARE(text(t, "hrse_balance_txt"), QString::number(balance.toDouble() + 30, 'f', 2));
}

// Waiting costs nothing, while the fifth error in a row ends the visit. The last row has eight
// errors in all but no more than four together, since the wait between them starts the count
// again.
void TestHorseRace::resultPolicy_data() {
  QTest::addColumn<QString>("answers");  // w: wait, e: transport error
  QTest::addColumn<bool>("left");
  QTest::newRow("waits without end") << "wwwwwwwwww" << false;
  QTest::newRow("four errors") << "eeee" << false;
  QTest::newRow("five errors") << "eeeee" << true;
  QTest::newRow("a wait renews the budget") << "eeeeweeee" << false;
}

void TestHorseRace::resultPolicy() {
  QFETCH(QString, answers);
  QFETCH(bool, left);
  TestTerminal t;
  QVERIFY(enter(t, 5));
  for (QChar a : answers) {
    QVERIFY(t.host->isShown(games::screens::hrs));
    const qsizetype before = t.http.indexesOf("win").size();
    if (a == 'w') {
      QVERIFY(t.answerLast("win", json({{"status", "wait"}})));
      // A wait is followed by a new request after two seconds exactly: none at 1999 ms, one at
      // 2000.
      t.advance(1999);
      QCOMPARE(t.http.indexesOf("win").size(), before);
      t.advance(1);
      QCOMPARE(t.http.indexesOf("win").size(), before + 1);
    } else {
      // No time is advanced after an error, because the game asks again at once and the next
      // letter meets that new request.
      QVERIFY(t.http.fail("down", t.lastRequest("win")));
    }
  }
  QCOMPARE(leftForLobby(t), left);
  if (left) return;
  QVERIFY(t.answerLast("win", json(result(3))));
  QVERIFY(t.host->isShown(games::screens::hrs));
}

// Two errors in the first draw and four in the second make six, more than one draw allows. The
// game stays only because the result in between restores the full count.
void TestHorseRace::retryBudgetRenewsEachDraw() {
  TestTerminal t;
  QVERIFY(enter(t, 5));
  QVERIFY(t.http.fail("down", t.lastRequest("win")));
  QVERIFY(t.http.fail("down", t.lastRequest("win")));
  QVERIFY(t.answerLast("win", json(result(3))));
  // The rest of the countdown, the race, the photo pause, the run-off and the result show, with
  // 100 ms over so that the restart request has gone out.
  t.advance(5000 + 19000 + 1000 + 1500 + 4000 + 100);
  QVERIFY(t.answerLast("start", restartReply(115)));  // five seconds left: asked at once
  for (int i = 0; i < 4; ++i) {
    QVERIFY(t.host->isShown(games::screens::hrs));
    QVERIFY(t.http.fail("down", t.lastRequest("win")));
  }
  QVERIFY(t.host->isShown(games::screens::hrs));
  QVERIFY(t.answerLast("win", json(result(5))));
  QVERIFY(t.host->isShown(games::screens::hrs));
}

// The words eleven, four, text and null name a change made to a good result; the other values are
// put in as the JSON they spell. Every row has to end at the lobby, so a result is taken whole or
// not at all.
void TestHorseRace::unreadableResult_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("value");
  QTest::newRow("winner 12") << "winNumber"
                             << "12";
  QTest::newRow("winner -1") << "winNumber"
                             << "-1";
  QTest::newRow("positions of eleven horses") << "pos"
                                              << "eleven";
  QTest::newRow("times of eleven horses") << "times"
                                          << "eleven";
  QTest::newRow("four legs") << "pos"
                             << "four";
  QTest::newRow("a target not a number") << "pos"
                                         << "text";
  QTest::newRow("no times") << "times"
                            << "null";
  QTest::newRow("status false") << "status"
                                << "false";
  QTest::newRow("status other") << "status"
                                << "\"x\"";
}

void TestHorseRace::unreadableResult() {
  QFETCH(QString, key);
  QFETCH(QString, value);
  TestTerminal t;
  QVERIFY(enter(t, 5));
  QJsonObject r = result(3);
  if (value == "eleven") {
    // toArray() returns a copy, so the changed array has to be inserted again to reach the reply.
    QJsonArray a = r.value(key).toArray();
    a.removeLast();
    r.insert(key, a);
  } else if (value == "four" || value == "text") {
    QJsonArray a = r.value(key).toArray();
    // Only horse 7 is damaged, which shows that the legs of horses other than the winner are
    // checked too.
    QJsonArray legs = a.at(6).toArray();
    if (value == "four")
      legs.removeLast();
    else
      legs.replace(2, "far");
    a.replace(6, legs);
    r.insert(key, a);
  } else if (value == "null") {
    r.remove(key);
  } else {
    // QJsonDocument holds an array or an object at its top, so the bare value is parsed inside
    // brackets and taken out again.
    r.insert(key, QJsonDocument::fromJson(("[" + value + "]").toUtf8()).array().at(0));
  }
  QVERIFY(t.answerLast("win", json(r)));
  QVERIFY(leftForLobby(t));
}

// The terminal shows 30 when the reply comes. A server with 3 left has passed the mark at five, so
// the result must be asked during the re-sync, because no later tick would land on that mark.
void TestHorseRace::resyncPastTheAskMark_data() {
  QTest::addColumn<int>("serverLeft");
  QTest::addColumn<bool>("asked");
  QTest::newRow("server further on, past the ask") << 3 << true;
  QTest::newRow("server further on, before the ask") << 20 << false;
  QTest::newRow("server behind") << 40 << false;
}

void TestHorseRace::resyncPastTheAskMark() {
  QFETCH(int, serverLeft);
  QFETCH(bool, asked);
  TestTerminal t;
  QVERIFY(enter(t, 31));
  t.advance(1000);
  const int time = t.lastRequest("time");
  QVERIFY(time >= 0);
  QCOMPARE(t.http.requests()[time].field("game_id"), QStringLiteral("69"));
  QVERIFY(t.http.answer(json({{"status", true}, {"seconds", 120 - serverLeft}}), time));
  QCOMPARE(t.lastRequest("win") >= 0, asked);
  // The countdown is only ever shortened here: with 40 left on the server it stays at 30, with 20
  // it drops to 20. The next tick then shows 29, 19 or 2.
  const int shown = std::min(30, serverLeft);
  t.advance(1000);
  QCOMPARE(testsupport::gameGroups(*t.host).hrs.hrs_remTime, double(shown - 1));
  // Whatever the re-sync did, the draw comes: the result is asked and the race runs.
  t.advance(qint64(shown) * 1000);
  QVERIFY(t.lastRequest("win") >= 0);
  QVERIFY(t.answerLast("win", json(result(2))));
  QVERIFY(t.find("movingBaground").playing());
}

// The result is requested at five but left unanswered, so the closing countdown is seen by itself
// and no race starts at its end.
void TestHorseRace::closingTicks() {
  TestTerminal t;
  QVERIFY(enter(t, 11));
  QVERIFY(t.find("hrs_bettingWindow").visible());
  // The first second takes the clock from 11 to 10, and from then on the start clip's look is the
  // number of seconds left.
  for (int r = 10; r >= 1; --r) {
    t.advance(1000);
    QVERIFY(!t.find("hrs_bettingWindow").visible());
    QVERIFY(t.find("race_start").visible());
    QCOMPARE(t.find("race_start").look(), r);
    QCOMPARE(text(t, "TotalWon"), QStringLiteral("0"));
    QCOMPARE(t.find("gate").x(), 0.0);
    QVERIFY(t.find("movingBaground").visible());
    QCOMPARE(t.find("movingBaground").look(), 1);
    if (r == 5) QVERIFY(t.lastRequest("win") >= 0);
  }
  // The tick at 0 leaves the start clip on its last look, 1; the countdown's end hides it.
  t.advance(1000);
  QCOMPARE(t.find("race_start").look(), 1);
  QVERIFY(!t.find("race_start").visible());
  QVERIFY(t.host->isShown(games::screens::hrs));
}

// The first four legs last four seconds each and the last one three, 19 in all. The 9s in the
// reply's times play no part: 5000 ms is a quarter of the second leg, and 17000 is a third of the
// last, which starts at 16000.
void TestHorseRace::raceLegs_data() {
  QTest::addColumn<int>("ms");  // after the race start
  QTest::addColumn<QList<double>>("x");
  // Gives where all twelve horses should be at a fraction of one leg: k1 is read for the first leg
  // and k2 for the others, and the one not read is passed as 0.
  auto at = [](double k1, double k2, int leg, bool firstLeg) {
    // Between leg targets: the first leg eased quadratically in and out, the rest linear.
    QList<double> xs;
    for (int h = 0; h < kHorses; ++h) {
      const QJsonArray legs = legsOf(h);
      // A leg starts where the one before ended, and the first one starts at the gate, at 100.
      const double from = leg == 0 ? 100 : legs.at(leg - 1).toDouble();
      double to = legs.at(leg).toDouble();
      // The winner's last target is not the reply's 345 but the finish at 675. A third of the way
      // it stands at 296 + 379 / 3, about 422.
      if (h == 3 && leg == 4) to = 675;
      xs << from + (to - from) * (firstLeg ? k1 : k2);
    }
    return xs;
  };
  QTest::newRow("start") << 0 << at(0, 0, 0, true);
  // Easing in and out passes exactly half the distance at half the time, so horse 0 is at 120 here
  // whatever the curve does on either side.
  QTest::newRow("first leg half") << 2000 << at(0.5, 0, 0, true);
  QTest::newRow("first leg end") << 4000 << at(1, 0, 0, true);
  QTest::newRow("second leg quarter") << 5000 << at(0, 0.25, 1, false);
  QTest::newRow("third leg half") << 10000 << at(0, 0.5, 2, false);
  QTest::newRow("last leg third") << 17000 << at(0, 1.0 / 3, 4, false);
  QTest::newRow("finish") << 19000 << at(0, 1, 4, false);
  QTest::newRow("photo pause") << 19900 << at(0, 1, 4, false);
}

void TestHorseRace::raceLegs() {
  QFETCH(int, ms);
  QFETCH(QList<double>, x);
  TestTerminal t;
  QVERIFY(toRaceStart(t, 3));
  // Frames fall every 1/30 s: a sample is read on the frame at or just before the time.
  t.advance(ms);
  // The tolerance is one frame of the fastest movement: the winner covers 379 in its last three
  // seconds, about 4.2 in a thirtieth of a second.
  for (int h = 0; h < kHorses; ++h)
    QVERIFY2(std::abs(horseX(t, h) - x.at(h)) < 4.5,
             qPrintable(QStringLiteral("horse %1 at %2, expected %3").arg(h).arg(horseX(t, h)).arg(x.at(h))));
  // After the finish the horse stands still, so its place must be exact.
  if (ms >= 19000) QCOMPARE(horseX(t, 3), 675.0);
}

void TestHorseRace::leaderBoardFollowsTheHorses() {
  TestTerminal t;
  QVERIFY(enter(t, 5));
  // Horses that overtake: even horses lead early, odd ones late.
  QJsonObject r = result(7);
  QJsonArray pos;
  for (int h = 0; h < 12; ++h) {
    QJsonArray legs;
    // The sign changes from leg to leg, so places change hands. Horse 1 reaches 190, 220, 410
    // while horse 12 reaches 187, 223, 407: ahead, behind, ahead again.
    for (int l = 0; l < 5; ++l) legs.append(150 + l * 110 + ((h + l) % 2 ? 1 : -1) * (h * 7 - 40));
    pos.append(legs);
  }
  r.insert("pos", pos);
  QVERIFY(t.answerLast("win", json(r)));
  t.advance(5000);
  // Every frame of the race, the photo pause and the run-off: the boxes against the track.
  for (int frame = 0; frame < 22 * 30; ++frame) {
    std::array<double, kHorses> xs;
    for (int h = 0; h < kHorses; ++h) xs[h] = horseX(t, h);
    // The order runs from the last horse to the leader. Box 0 therefore shows the horse furthest
    // back, and the mark for the lead belongs to the final entry.
    const games::Places order = games::runningOrder(xs);
    for (int k = 0; k < kHorses; ++k) QCOMPARE(t.find(QStringLiteral("firstCheck_%1").arg(k)).look(), order[k] + 1);
    for (int h = 0; h < kHorses; ++h)
      QCOMPARE(t.find(QStringLiteral("horse_%1").arg(h)).child("pos").look(), h == order[kHorses - 1] ? 2 : 1);
    for (int k = 1; k < kHorses; ++k) QVERIFY(xs[order[k - 1]] <= xs[order[k]]);
    t.advance(1000 / 30 + 1);
    if (t.find("horse_baground.winner_icon").visible()) break;
  }
  // The loop can also end by running out of steps, so the panel is checked once more.
  QVERIFY(t.find("horse_baground.winner_icon").visible());
}

void TestHorseRace::runningOrderTable_data() {
  QTest::addColumn<QList<double>>("x");
  QTest::addColumn<QList<int>>("order");
  // Equal horses keep their index order as long as no exchange moves them.
  QTest::newRow("all at the gate") << QList<double>(12, 100) << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  QTest::newRow("reversed") << QList<double>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}
                            << QList<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  // The exchange is not stable: 0 and 1 tie, and 2 passing behind them swaps them round.
  QTest::newRow("a tie broken by exchange")
      << QList<double>{5, 5, 1, 9, 9, 9, 9, 9, 9, 9, 9, 9} << QList<int>{2, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11};
}

void TestHorseRace::runningOrderTable() {
  QFETCH(QList<double>, x);
  QFETCH(QList<int>, order);
  std::array<double, kHorses> xs;
  for (int i = 0; i < kHorses; ++i) xs[i] = x.at(i);
  const games::Places got = games::runningOrder(xs);
  QCOMPARE(QList<int>(got.begin(), got.end()), order);
}

void TestHorseRace::photoFinish() {
  TestTerminal t;
  QVERIFY(toRaceStart(t, 9));
  t.advance(19000 + 100);
  // The finish is in; nothing moves through the pause, so the display now is the finishing frame.
  QCOMPARE(horseX(t, 9), 675.0);
  QVERIFY(t.find("pointer_winner").visible());
  QCOMPARE(text(t, "pointer_winner_txt"), QStringLiteral("10"));
  // Taken from the stage during the pause, this is what the stored picture has to match pixel for
  // pixel.
  const QImage frame = platform::captureRect(t.stage, games::kPhotoFinishArea);
  t.advance(100);  // the picture is taken once the display has painted the frame
  auto holder = t.find("horse_baground.winner_icon.snap_shot");
  const QImage held = platform::heldPicture(*holder.node());
  // It shows the winner's number: the same frame without it is another picture.
  t.find("pointer_winner_txt").setText({});
  // Both sides are brought to the same format first, so that a difference can only come from the
  // pixels.
  QVERIFY(held.convertToFormat(QImage::Format_ARGB32) !=
          platform::captureRect(t.stage, games::kPhotoFinishArea).convertToFormat(QImage::Format_ARGB32));
  t.find("pointer_winner_txt").setText(QStringLiteral("10"));
  QCOMPARE(held.size(), QSize(600, 600));
  QCOMPARE(held.convertToFormat(QImage::Format_ARGB32), frame.convertToFormat(QImage::Format_ARGB32));
  // The 600 by 600 picture is shown at half size, 300 by 300.
  QCOMPARE(holder.child("picture").scaleX(), 0.5);
  // A second race keeps one picture, the new one.
  t.advance(1000 + 1500 + 4000 - 100);
  QVERIFY(t.answerLast("start", restartReply(115)));
  QVERIFY(t.answerLast("win", json(result(0))));
  t.advance(5000 + 19000 + 200);
  // The new picture has to replace the old one; a second child would mean that they pile up race
  // after race.
  QCOMPARE(t.find("horse_baground.winner_icon.snap_shot").node()->children().size(), std::size_t(1));
  QVERIFY(platform::heldPicture(*t.find("horse_baground.winner_icon.snap_shot").node()) != held);
}

void TestHorseRace::wholeDrawToTheNextPeriod() {
  TestTerminal t;
  QVERIFY(enter(t, 20));
  // The right-hand column holds the panel that waits for a race's picture, out of the race's way.
  QVERIFY(t.find("photo_board").visible());
  t.click("coin10");
  t.press("bet3");
  t.press("bet_btn");
  QVERIFY(t.answerLast("bet", accepted()));
  t.press("bet4");  // never sent: it goes back at the end of the draw
  t.advance(15000);
  // The credit fits the one ticket sent: 1000 - 10 + 90 = 1080. The 10 on horse 5 must not be
  // missing from it.
  QVERIFY(t.answerLast("win", json(result(3, 90, 1080))));
  t.advance(5000);  // the countdown's end: the race
  QVERIFY(t.find("movingBaground").playing());
  QVERIFY(!t.find("photo_board").visible());
  QCOMPARE(t.find("gate").x(), 0.0);
  // The gate slides away during the first second of the race and is out at -400 by its end.
  t.advance(1000);
  QCOMPARE(t.find("gate").x(), -400.0);
  t.advance(18000 + 100);
  QVERIFY(!t.find("movingBaground").visible());
  QCOMPARE(t.find("horse_baground").x(), 300.0);
  // The pause and the run-off are over, and the run-off has carried all the horses out of view to
  // 2000.
  t.advance(1000 + 1500);
  for (int h = 0; h < kHorses; ++h) QCOMPARE(horseX(t, h), 2000.0);
  auto panel = t.find("horse_baground.winner_icon");
  QVERIFY(panel.visible());
  QVERIFY(t.find("photo_board").visible());
  QCOMPARE(text(t, "horse_baground.winner_icon.winner_txt"), QStringLiteral("4"));
  QCOMPARE(text(t, "horse_baground.winner_icon.youwon_txt"), QStringLiteral("You Won 90"));
  QCOMPARE(t.find("horse_baground.winner_icon.Horse_winner").look(), 4);
  QVERIFY(t.find("winCoins").visible());
  QVERIFY(!t.find("pointer_winner").visible());
  QCOMPARE(text(t, "hrse_balance_txt"), QStringLiteral("1080.00"));
  QCOMPARE(t.lastRequest("start"), -1);
  // The show runs from 21500 to 25500 ms after the race start. This step ends at 25450, with no
  // restart yet, and the next at 25550, when it must have been sent.
  t.advance(3850);  // four seconds after the run-off's last frame
  QCOMPARE(t.lastRequest("start"), -1);
  t.advance(100);
  const int start = t.lastRequest("start");
  QVERIFY(start >= 0);
  QCOMPARE(t.http.requests()[start].field("game_id"), QStringLiteral("69"));
  QVERIFY(t.answerLast("start", restartReply(2)));
  QVERIFY(t.find("bet0").wired(platform::Input::Press, "betting"));
  QVERIFY(t.find("hrs_bettingWindow").visible());
  QCOMPARE(info(t), QStringLiteral("Place Your Bets."));
  QCOMPARE(text(t, "hrse_balance_txt"), QStringLiteral("10000.00"));
  QCOMPARE(text(t, "hrse_unique_id_txt"), QStringLiteral("78"));
  QCOMPARE(text(t, "timer_txt"), QStringLiteral("118"));
  // The restart's history is 3, 4: the newest is horse 4 in box 0, and with two entries the third
  // box is hidden.
  QCOMPARE(t.find("history_box_0").look(), 4);
  QVERIFY(!t.find("history_box_2").visible());
  // The limits stay the result's.
  QCOMPARE(testsupport::gameGroups(*t.host).hrs.hrs_maxValues.size(), 12);
  t.click("coin1000");
  // The fifth coin would make 5000, which the start reply's limits allow and the result's 4000 do
  // not.
  for (int i = 0; i < 5; ++i) t.press("bet0");
  QCOMPARE(stake(t, 0), QStringLiteral("4000"));
}

// A countdown that ends without a result starts nothing. The game goes on asking every two
// seconds, and the race begins with the answer, from the gate at 100.
void TestHorseRace::resultAfterTheCountdown() {
  TestTerminal t;
  QVERIFY(enter(t, 5));
  QVERIFY(t.answerLast("win", json({{"status", "wait"}})));
  t.advance(5000);
  QVERIFY(!t.find("movingBaground").playing());
  QVERIFY(t.http.indexesOf("win").size() >= 2);
  t.advance(3000);
  QVERIFY(t.answerLast("win", json(result(6))));
  QVERIFY(t.find("movingBaground").playing());
  QCOMPARE(horseX(t, 6), 100.0);
}

// The times fall into the different stages: the race until 19000, the pause until 20000, the
// run-off until 21500 and the show until 25500. The -1 of the first row is not used, since no race
// is started there.
void TestHorseRace::leaving_data() {
  QTest::addColumn<int>("ms");  // from the race start
  QTest::addColumn<QString>("phase");
  QTest::newRow("waiting for the result") << -1 << "wait";
  QTest::newRow("race") << 8000 << "race";
  QTest::newRow("photo pause") << 19500 << "pause";
  QTest::newRow("run-off") << 20800 << "runoff";
  QTest::newRow("result show") << 23000 << "show";
}

void TestHorseRace::leaving() {
  QFETCH(int, ms);
  QFETCH(QString, phase);
  TestTerminal t;
  QVERIFY(enter(t, 5));
  if (phase == "wait") {
    QVERIFY(t.answerLast("win", json({{"status", "wait"}})));
  } else {
    QVERIFY(t.answerLast("win", json(result(1))));
    t.advance(5000 + ms);
  }
  const double x = horseX(t, 4);
  QVERIFY(t.press("close_hrs"));
  QVERIFY(leftForLobby(t));
  const qsizetype sent = t.http.count();
  // A minute is longer than anything the visit had left to run, so a timer that survived would
  // have sent its request by now.
  t.advance(60000);
  // Nothing of the visit goes on: no result asked again, no restart from the lobby.
  for (int i = int(sent); i < t.http.count(); ++i) {
    QVERIFY(!t.http.requests()[i].url.path().endsWith("/win"));
    QVERIFY(!t.http.requests()[i].url.path().endsWith("/start"));
  }
  Q_UNUSED(x)
  // A quick return: the fresh countdown and board stand.
  QVERIFY(enter(t, 60));
  t.click("coin10");
  t.press("bet0");
  // A countdown left over from the first visit would tick beside the new one and show less than
  // 50, or close betting early.
  t.advance(10000);
  QVERIFY(t.find("bet0").wired(platform::Input::Press, "betting"));
  QCOMPARE(stake(t, 0), QStringLiteral("10"));
  QCOMPARE(text(t, "timer_txt"), QStringLiteral("50"));
}

// History entries count from 0, so 2 is horse 3. Negative values of `boxes` are codes for the rows
// with entries that are no number, which hide their own box and leave the others in place.
void TestHorseRace::history_data() {
  QTest::addColumn<QJsonArray>("history");
  QTest::addColumn<int>("boxes");
  QTest::addColumn<QString>("number");
  QTest::addColumn<QColor>("colour");
  QTest::newRow("four, horse 3 last") << QJsonArray{2, 5, 6, 7} << 4 << "3" << QColor(255, 0, 0);
  QTest::newRow("horse 4 last") << QJsonArray{3} << 1 << "4" << QColor(0, 0, 0);
  QTest::newRow("empty") << QJsonArray{} << 0 << "" << QColor();
  // A draw not made hides its box, and with it the last winner when it is the newest.
  QTest::newRow("newest not made") << QJsonArray{QJsonValue(), 5} << -2 << "" << QColor();
  QTest::newRow("a text entry") << QJsonArray{QJsonValue(), "x"} << -1 << "" << QColor();
}

void TestHorseRace::history() {
  QFETCH(QJsonArray, history);
  QFETCH(int, boxes);
  QFETCH(QString, number);
  QFETCH(QColor, colour);
  TestTerminal t;
  QVERIFY(enter(t, 60, 1000, twelve(5000), history));
  if (boxes < 0) {
    // -2: only box 1 shows; -1: none. The entry was never refused for it.
    for (int i = 0; i < 10; ++i)
      QCOMPARE(t.find(QStringLiteral("history_box_%1").arg(i)).visible(), boxes == -2 && i == 1);
    if (boxes == -2) QCOMPARE(t.find("history_box_1").look(), 6);
    QVERIFY(!t.find("lastWinHorse").visible());
    QCOMPARE(text(t, "lastHorseNo"), QString());
    return;
  }
  for (int i = 0; i < 10; ++i) QCOMPARE(t.find(QStringLiteral("history_box_%1").arg(i)).visible(), i < boxes);
  QCOMPARE(t.find("lastWinHorse").visible(), boxes > 0);
  QCOMPARE(text(t, "lastHorseNo"), number);
  // Every bonus in the start reply is 1, and a bonus of 1 is shown as no text.
  QCOMPARE(text(t, "lastHorseBonus"), QString());
  if (boxes == 0) {
    QCOMPARE(text(t, "lastHorseName"), QString());
    return;
  }
  QCOMPARE(t.find("lastHorseNo").node()->textColor(), colour);
  QCOMPARE(text(t, "lastHorseName"), games::kHorseNames.at(number.toInt() - 1));
  QCOMPARE(text(t, "lastHorseTime"), QStringLiteral("13:00"));
  QCOMPARE(t.find("history_box_0").look(), number.toInt());
  QCOMPARE(t.find("history_box_0").child("winNo").text(), number);
  QCOMPARE(t.find("history_box_0").child("time").text(), QStringLiteral("13:00"));
}

// Walks through stakes, a ticket, a claim, a re-sync, a race and a restart, because a name is
// looked up only when its step runs. The stage collects names it cannot find, and one misspelt
// control anywhere on the way fails the case.
void TestHorseRace::everyControlNameExists() {
  TestTerminal t;
  QVERIFY(enter(t, 40));
  t.click("coin10");
  t.press("bet0");
  t.press("firstSix");
  t.press("horseRandom2");
  t.press("double_btn");
  t.rightPress("bet1");
  t.click("rebet_btn");
  t.press("clear_btn");
  t.press("bet0");
  t.press("bet_btn");
  QVERIFY(t.answerLast("bet", accepted()));
  t.type("hrseClaim_txt", "1", true);
  QVERIFY(t.answerLast("take", json({{"status", true}, {"total_won", 1}, {"credit", 1}})));
  t.advance(10000);
  // 90 seconds gone leave 30, which is what the terminal shows, so the re-sync does not shift the
  // times that follow.
  QVERIFY(t.answerLast("time", json({{"status", true}, {"seconds", 90}})));
  t.advance(25000);
  QVERIFY(t.answerLast("win", json(result(0, 10))));
  t.advance(5000 + 26600);
  QVERIFY(t.answerLast("start", restartReply(2)));
  QVERIFY2(t.stage.missingNames().isEmpty(), qPrintable(QStringList(t.stage.missingNames().values()).join(", ")));
}

// Saves a picture of seven moments of a draw for someone to look at. The checks cover only that
// each one is written, not what it shows; the variable chooses the folder.
void TestHorseRace::everyStateDraws() {
  const QString dir = qEnvironmentVariable("HORSE_RACE_SCREENS", QDir::tempPath() + "/horse_race_screens");
  QVERIFY(QDir().mkpath(dir));
  TestTerminal t;
  auto shot = [&](const QString& step) { QVERIFY(t.stage.renderToFile(dir + "/horse-race_" + step + ".png")); };
  QVERIFY(enter(t, 30));
  t.advance(500);
  shot("1_entry");
  t.click("coin10");
  t.press("bet0");
  t.press("bet7");
  t.click("coin50");
  t.press("bet3");
  t.press("double_btn");
  shot("2_stakes");
  t.press("bet_btn");
  QVERIFY(t.answerLast("bet", accepted()));
  t.advance(300);
  shot("3_ticket_bought");
  t.advance(22000);
  shot("4_betting_closed");
  t.advance(2500);
  // About 25.3 of the 30 seconds are gone, so the result has just been asked for. The steps below
  // then land 9.5 seconds into the race, 19.5 seconds in, during the photo pause, and 22.5 seconds
  // in, during the result show.
  QVERIFY(t.answerLast("win", json(result(3, 900, 1800))));
  t.advance(14200);
  shot("5_race_mid_way");
  t.advance(10000);
  shot("6_photo_finish");
  t.advance(3000);
  shot("7_win");
}

QTEST_MAIN(TestHorseRace)
#include "tst_horse_race.moc"
