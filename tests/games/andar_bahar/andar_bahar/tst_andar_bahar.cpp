// Andar Bahar on the test terminal: entry, the stake rule and board buttons, the ticket and its
// replies, the countdown's marks and re-sync, the result policy, the countdown's end with the
// house card and the deal, the restart, the printed ticket and claims, leaving in each phase.
#include "games/andar_bahar/andar_bahar/andar_bahar.h"
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/terminal/test_terminal.h"

#include <QDir>
#include <QJsonDocument>
#include <QtTest>

using testsupport::TestTerminal;
namespace screens = shell::screens;

namespace {

// Plays the game on a test terminal whose clock and server are both in the test's hands. A test
// enters with a start reply, presses controls by name, moves the clock on and answers each
// recorded request with JSON built by the helpers here. A reply comes only when the test gives it,
// so the order of ticks and replies is part of what a case checks. Results are read back from
// control texts and looks, the shared terminal state and the lists of requests and print jobs.
QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

// The pairs of message ribbons shown now whose drawings meet, "a + b" each; empty when none do.
QString overlappingRibbons(TestTerminal& t) {
  const QStringList names{"ab_placechips", "ab_lastchance", "ab_nomore", "ab_hsecard", "ab_ab_notification",
                          "ab_letsplay_ab"};
  QStringList meet;
  // The inner index starts after the outer one, so a pair is tested once and a ribbon is not
  // tested against itself. The names must exist on the stage, as the nodes are used directly.
  for (int i = 0; i < names.size(); ++i)
    for (int j = i + 1; j < names.size(); ++j) {
      platform::Node* a = t.find(names[i]).node();
      platform::Node* b = t.find(names[j]).node();
      if (a->isVisible() && b->isVisible() && a->sceneBoundingRect().intersects(b->sceneBoundingRect()))
        meet << names[i] + QStringLiteral(" + ") + names[j];
    }
  return meet.join(QStringLiteral(", "));
}

// The countdown starts at gameTime less elapsed: 90 and 78 leave 12 seconds. The history is mixed
// on purpose for historyStrip: 60 is no card of a 52-card deck, and one side is the text "2" among
// numbers.
QJsonObject startReply(int elapsed, double credit = 1000, int gameTime = 90) {
  return {{"status", true},
          {"credit", credit},
          {"history_cards", QJsonArray{13, 40, 60, 2, 27}},
          {"history_sides", QJsonArray{1, "2", 2, 1, 1}},
          {"time_history", QJsonArray{"13:05", "13:03", "13:02", "13:00", "12:59"}},
          {"history_bonus", QJsonArray{1, 1, 1, 1, 1}},
          {"game_time", gameTime},
          {"ab_time", elapsed},
          {"game_play", 4812},
          {"next_draw", "2024-05-01 13:09:00"}};
}

// The start reply is taken while the lobby is still shown, and the game's screen is shown after
// it, so entry draws from the reply's values. Calling it again on the same terminal makes a second
// visit. False means the game is unknown, its reply was refused or its screen did not come up.
bool enter(TestTerminal& t, int elapsed, double credit = 1000, int gameTime = 90) {
  t.state().user_name = QStringLiteral("player1");
  t.host->show(screens::lobby);
  const auto* e = t.host->gameById(QStringLiteral("94"));
  if (!e || !e->takeStartReply(startReply(elapsed, credit, gameTime))) return false;
  t.host->show(games::screens::ab);
  return t.host->isShown(games::screens::ab);
}

// The house card also leads the new history. The deal is listed in the order the cards fall, Andar
// first and then in turn, and the credit is the server's figure with the win already in it.
QString resultReply(int house, const QJsonArray& deal, double win, double credit) {
  return json({{"status", true},
               {"credit", credit},
               {"next_draw", "2024-05-01 13:10:30"},
               {"game_play", 4813},
               {"history_cards", QJsonArray{house, 13, 40}},
               {"history_sides", QJsonArray{2, 1, 2}},
               {"winAmount", win},
               {"winNumber", house},
               {"shuffled_cards", deal}});
}

// The ticket in this reply is fixed at 10 on position 0 and 5 on position 20, whatever the test
// staked. Tests that look at the print must count on these two stakes, not on their own.
QString accepted(const QString& id = QStringLiteral("94000042")) {
  QJsonArray details;
  for (int i = 0; i < 24; ++i) details.append(i == 0 ? "10" : i == 20 ? "5" : "0");
  return json({{"status", true},
               {"unique_id", id},
               {"play_details", details},
               {"draw_time", "2024-05-01 13:09:00"},
               {"bet_time", "2024-05-01 13:08:10"},
               {"total_bet", "15"}});
}

QString text(TestTerminal& t, const QString& name) { return t.find(name).text(); }
// Betting counts as open while the first card still has its press handler under the "betting"
// name; closing is seen as that handler being gone.
bool open(TestTerminal& t) { return t.find("ab_card1").wired(platform::Input::Press, "betting"); }
games::AndarBahar& game(TestTerminal&) = delete;

// Runs the clock a second at a time until the countdown shows `secs`.
void runTo(TestTerminal& t, const QString& secs) {
  // Gives up quietly after 200 seconds, so the caller's next check has to notice a time that was
  // not reached. The text has two digits: "5" would not match where "05" does.
  for (int i = 0; i < 200 && text(t, "ab_time_txt") != secs; ++i) t.advance(1000);
}

}  // namespace

class TestAndarBahar : public QObject {
  Q_OBJECT
 private slots:
  void entryOpensOrClosesBetting_data();
  void entryOpensOrClosesBetting();
  void historyStrip();
  void stakeRule_data();
  void stakeRule();
  void chipStacks_data();
  void chipStacks();
  void doubleClearRepeatRemove();
  void coinsAndMusicOnlyWhileOpen();
  void ticketRequestFields();
  void ticketReplies_data();
  void ticketReplies();
  void emptyBoardAndSecondBuy();
  void resyncMarks_data();
  void resyncMarks();
  void resyncPastMarksRunsThem();
  void resultPolicy_data();
  void resultPolicy();
  void wholeDraw_data();
  void wholeDraw();
  void dealRunsOutStillRestarts();
  void countdownEndRefundsAndCreditLessBoard();
  void autoSendAtTenAndTicketInFlightNotRefunded();
  void restartWithElevenLeftStaysClosed();
  void printedTicket();
  void ticketNotPrinted();
  void claims_data();
  void claims();
  void staleRepliesDropped();
  void leavingInEachPhase_data();
  void leavingInEachPhase();
  void everyControlNameExists();
  void everyStateDraws();
};

// The rows sit on both sides of the closing mark: 90 - 78 = 12 is open, 11 is closed. With 5 left
// the result is asked for on entry, without waiting for a tick. An elapsed time of 95 would leave
// -5, and the display shows 01 instead.
void TestAndarBahar::entryOpensOrClosesBetting_data() {
  QTest::addColumn<int>("elapsed");
  QTest::addColumn<bool>("isOpen");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<QString>("info");
  QTest::addColumn<QString>("seconds");  // shown from entry, before the first tick
  QTest::newRow("12 left") << 78 << true << false << "Place your bets"
                           << "12";
  QTest::newRow("11 left") << 79 << false << false << "No more play !"
                           << "11";
  QTest::newRow("5 left") << 85 << false << true << "No more play !"
                          << "05";
  QTest::newRow("period over") << 95 << false << true << "No more play !"
                               << "01";  // the launcher keeps a second
}

void TestAndarBahar::entryOpensOrClosesBetting() {
  QFETCH(int, elapsed);
  QFETCH(bool, isOpen);
  QFETCH(bool, asked);
  QFETCH(QString, info);
  QFETCH(QString, seconds);
  TestTerminal t;
  QVERIFY(enter(t, elapsed));
  QCOMPARE(text(t, "ab_time_txt"), seconds);
  QCOMPARE(open(t), isOpen);
  QCOMPARE(t.lastRequest("win") >= 0, asked);
  QCOMPARE(text(t, "ab_info_txt"), info);
  QCOMPARE(text(t, "ab_unique_id_txt"), QStringLiteral("Game ID: 4812"));
  QCOMPARE(text(t, "ab_DrawTime"), QStringLiteral("13:09"));
  QCOMPARE(text(t, "ab_Balance_txt"), QStringLiteral("1000.00"));
  QCOMPARE(text(t, "ab_balance_txt"), QStringLiteral("1000.00"));
  QCOMPARE(text(t, "ab_player_txt"), QStringLiteral("player1"));
  QCOMPARE(t.find("Btn_Info").look(), isOpen ? 2 : 1);
  // Coin 5 is the stake before any coin is pressed, as other tests here rely on, yet it has a look
  // of its own at entry, not the 2 it takes once pressed.
  QCOMPARE(t.find("ab_coin_5").look(), 5);
  QVERIFY(!t.find("house_card").visible());
}

void TestAndarBahar::historyStrip() {
  TestTerminal t;
  QVERIFY(enter(t, 10));
  QCOMPARE(t.find("hist_crd0").look(), 13);
  QCOMPARE(t.find("hist_crd2").look(), 53);  // beyond the deck
  QCOMPARE(t.find("hist_side0").look(), 1);
  QCOMPARE(t.find("hist_side1").look(), 2);  // the text "2"
  QCOMPARE(t.find("hist_side2").look(), 2);
  QCOMPARE(t.find("hist_crd4").look(), 27);
  // A short history draws its places and leaves the rest as they were.
  auto& g = testsupport::gameGroups(*t.host).ab;
  // The history is set in the record itself and the screen shown again with no start reply, which
  // would overwrite these three entries. Look 9 marks a place that has no entry, so the test can
  // tell whether re-entry put it back to its placed look.
  g.ab_history_val = QJsonArray{5, 6, 7};
  g.ab_sidehistory_val = QJsonArray{2, 2, 2};
  t.find("hist_crd3").gotoLook(9);
  QVERIFY(t.press("ab_back_lobby"));
  t.host->show(games::screens::ab);
  QCOMPARE(t.find("hist_crd2").look(), 7);
  QCOMPARE(t.find("hist_crd3").look(), 1);  // placed state: not drawn again
}

// The first row is half a unit short of its coin, so nothing is staked. In the Andar row 121
// presses ask for 60500 and the last must be refused at 60000. The credit of 100000 there makes
// sure the limit stops it and not the balance.
void TestAndarBahar::stakeRule_data() {
  QTest::addColumn<double>("credit");
  QTest::addColumn<int>("coin");
  QTest::addColumn<QString>("position");
  QTest::addColumn<int>("presses");
  QTest::addColumn<double>("staked");
  QTest::newRow("coin 500, balance 499.50") << 499.5 << 500 << "ab_card1" << 1 << 0.0;
  QTest::newRow("coin 5 fills a rank to 10000") << 20000.0 << 500 << "ab_card5" << 20 << 10000.0;
  QTest::newRow("andar to 60000") << 100000.0 << 500 << "ab_andar" << 121 << 60000.0;
  QTest::newRow("three tens") << 100.0 << 10 << "ab_red" << 3 << 30.0;
}

void TestAndarBahar::stakeRule() {
  QFETCH(double, credit);
  QFETCH(int, coin);
  QFETCH(QString, position);
  QFETCH(int, presses);
  QFETCH(double, staked);
  TestTerminal t;
  QVERIFY(enter(t, 10, credit));
  QVERIFY(t.press(QStringLiteral("ab_coin_%1").arg(coin)));
  QCOMPARE(t.find("ab_coin_5").look(), coin == 5 ? 2 : 1);
  for (int i = 0; i < presses; ++i) t.press(position);
  // An unstaked position shows an empty text, not "0". The default number format keeps six digits,
  // enough for 60000; a stake of a million would be written with an exponent and no longer match.
  const QString expect = staked > 0 ? QString::number(staked) : QString();
  QCOMPARE(text(t, position + ".bet_txt"), expect);
  QCOMPARE(t.state().game_balance, credit - staked);
  QCOMPARE(text(t, "ab_total_bet_txt"), QString::number(staked, 'f', 2));
  // An accepted stake clears the prompt, while a refused one leaves it standing.
  QCOMPARE(text(t, "ab_info_txt"), staked > 0 ? QString() : QStringLiteral("Place your bets"));
  QCOMPARE(text(t, "ab_total_win_txt"), QStringLiteral("0.00"));
}

void TestAndarBahar::chipStacks_data() {
  QTest::addColumn<QString>("position");
  QTest::addColumn<QList<int>>("coins");  // coin presses
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("right");
  QTest::addColumn<int>("middle");
  // 785 = 500 + 2 x 100 + 50 + 3 x 10 + 5: one stack of 8.
  QTest::newRow("785 on a rank") << "ab_card3" << QList<int>{500, 100, 100, 50, 10, 10, 10, 5} << 0 << 0 << 8;
  // Andar's stake splits into two stacks once it passes 30000, half its limit. 70 x 500 = 35000
  // gives 60 chips left and 10 right; 60 x 500 is exactly half and stays one stack in the middle.
  QList<int> seventy(70, 500);
  QTest::newRow("70 x 500 on Andar") << "ab_andar" << seventy << 60 << 10 << 0;
  QList<int> sixty(60, 500);
  QTest::newRow("half of Andar's limit") << "ab_andar" << sixty << 0 << 0 << 60;
}

void TestAndarBahar::chipStacks() {
  QFETCH(QString, position);
  QFETCH(QList<int>, coins);
  QFETCH(int, left);
  QFETCH(int, right);
  QFETCH(int, middle);
  TestTerminal t;
  QVERIFY(enter(t, 10, 100000));
  for (int c : coins) {
    t.press(QStringLiteral("ab_coin_%1").arg(c));
    t.press(position);
  }
  // The start value 1000 is above the largest coin, so the first chip always passes the order
  // check. A chip's stack is told by the sign of its x, and children that are not chips, such as
  // the stake's text, are skipped by name.
  int l = 0, r = 0, m = 0, last = 1000;
  bool largestFirst = true;
  for (platform::Node* n : t.find(position).node()->children()) {
    if (!n->name().startsWith(QLatin1String("abCoin"))) continue;
    const int v = n->property("val").toInt();
    largestFirst = largestFirst && v <= last;
    last = v;
    (n->x() < 0 ? l : n->x() > 0 ? r : m)++;
  }
  QCOMPARE(l, left);
  QCOMPARE(r, right);
  QCOMPARE(m, middle);
  QVERIFY(largestFirst);
}

// Follows one balance through the four board buttons, so each step starts from what the one before
// it left; a step put in between changes the figures after it.
void TestAndarBahar::doubleClearRepeatRemove() {
  TestTerminal t;
  QVERIFY(enter(t, 10, 70));
  t.press("ab_coin_10");
  t.press("ab_card1");
  t.press("ab_card1");
  t.press("ab_card13");
  t.press("ab_card13");
  // 20 on "A" and 20 on "K" leave 30 of the 70. Doubling "A" takes 20 and leaves 10, too little
  // for the 20 that "K" needs.
  QCOMPARE(t.state().game_balance, 30.0);
  // Double walks the board against the falling balance: "A" takes it, "K" stays.
  QVERIFY(t.press("ab_double_btn"));
  QCOMPARE(text(t, "ab_card1.bet_txt"), QStringLiteral("40"));
  QCOMPARE(text(t, "ab_card13.bet_txt"), QStringLiteral("20"));
  QCOMPARE(t.state().game_balance, 10.0);
  QCOMPARE(t.find("ab_double_btn").look(), 2);
  // Right press takes one position's whole stake back.
  QVERIFY(t.rightPress("ab_card13"));
  QCOMPARE(text(t, "ab_card13.bet_txt"), QString());
  QCOMPARE(t.state().game_balance, 30.0);
  QVERIFY(t.press("ab_clear_btn"));
  QCOMPARE(t.state().game_balance, 70.0);
  QCOMPARE(text(t, "ab_total_bet_txt"), QStringLiteral("0.00"));
  // Repeat needs an accepted ticket: 50 bought, then 20 left cannot repeat it.
  t.press("ab_coin_50");
  t.press("ab_big");
  QVERIFY(t.press("ab_bet_btn"));
  QVERIFY(t.answerLast("bet", accepted()));
  QCOMPARE(t.state().game_balance, 20.0);
  // The press itself succeeds because the button is wired; the refusal shows in the total staying
  // at 0.00. A repeat is taken whole or not at all.
  QVERIFY(t.press("ab_repeat_btn"));
  QCOMPARE(text(t, "ab_total_bet_txt"), QStringLiteral("0.00"));
  // The balance is raised by hand to let the same repeat through: 60 - 50 leaves 10.
  t.state().game_balance = 60;
  QVERIFY(t.press("ab_repeat_btn"));
  QCOMPARE(text(t, "ab_big.bet_txt"), QStringLiteral("50"));
  QCOMPARE(t.state().game_balance, 10.0);
  QCOMPARE(t.find("ab_repeat_btn").look(), 2);
}

void TestAndarBahar::coinsAndMusicOnlyWhileOpen() {
  TestTerminal t;
  QVERIFY(enter(t, 10));
  QVERIFY(t.press("Btn_Music"));
  QCOMPARE(t.find("Btn_Music").look(), 1);
  QVERIFY(t.press("Btn_Music"));
  QCOMPARE(t.find("Btn_Music").look(), 2);
  // Entry at 10 of 90 leaves 80 seconds, so 70 more put the countdown under the closing mark. From
  // here the presses must leave the looks as they were.
  t.advance(70000);  // 10 left: closed
  QVERIFY(!open(t));
  t.press("ab_coin_100");
  QCOMPARE(t.find("ab_coin_100").look(), 1);
  t.press("Btn_Music");
  QCOMPARE(t.find("Btn_Music").look(), 2);
  QCOMPARE(t.find("Btn_Info").look(), 1);
}

void TestAndarBahar::ticketRequestFields() {
  TestTerminal t;
  t.state().uid = 7;
  QVERIFY(enter(t, 10));
  t.press("ab_coin_10");
  t.press("ab_card1");
  t.press("ab_coin_5");
  t.press("ab_red");
  t.press("ab_coin_10");
  t.press("ab_andar");
  t.press("ab_andar");
  // The switch is put into one known look whatever it starts with, because print_stat is checked
  // further down.
  if (t.find("ab_autoclaim_enable_btn").look() == 2) t.press("ab_autoclaim_enable_btn");
  QVERIFY(t.press("ab_bet_btn"));
  QVERIFY(!open(t));
  const auto& req = t.http.last();
  QStringList names;
  for (const auto& f : req.fields) names << f.first;
  // The list comparison fixes the order of the fields as well as their names.
  QCOMPARE(names, (QStringList{"uid", "game_id", "dev", "game_play", "bet_array", "win_array", "a_b_bet",
                               "current_balance", "total_bet", "print_stat"}));
  QCOMPARE(req.field("game_id"), QStringLiteral("94"));
  QCOMPARE(req.field("game_play"), QStringLiteral("4812"));
  // Holds positions 0 to 21 only. Andar and Bahar, positions 22 and 23, travel in a_b_bet instead.
  QCOMPARE(req.field("bet_array"), QStringLiteral("10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5,0"));
  QStringList wins;
  // One figure per card of the deck, what the stakes would pay if it came. The 10 on "A" pays 120
  // on cards 1, 14, 27 and 40; the 5 on red pays 9.75 on cards 1 to 26. The two red aces get both,
  // 129.75. Andar's 20 does not enter here.
  for (int n = 1; n <= 52; ++n)
    wins << (n == 1 || n == 14 ? "129.75" : n <= 26 ? "9.75" : n == 27 || n == 40 ? "120" : "0");
  QCOMPARE(req.field("win_array"), wins.join(','));
  QCOMPARE(req.field("a_b_bet"), QStringLiteral("20,0"));
  QCOMPARE(req.field("total_bet"), QStringLiteral("35"));
  QCOMPARE(req.field("current_balance"), QStringLiteral("965"));
  QCOMPARE(req.field("print_stat"), QStringLiteral("1"));
}

// A ticket of 15 leaves 985 of 1000, and it stays debited even when the reply sends the player to
// the lobby. The number 1 as status is not taken for true and ends like a refusal. The 0.0 of the
// expired row is not compared, since the test returns at the login screen.
void TestAndarBahar::ticketReplies_data() {
  QTest::addColumn<QString>("reply");  // empty: a transport error
  QTest::addColumn<QString>("screen");
  QTest::addColumn<double>("balance");
  QTest::newRow("accepted") << accepted() << games::screens::ab << 985.0;
  QTest::newRow("expired") << json({{"status", false}, {"msg", "Expired"}}) << screens::login << 0.0;
  QTest::newRow("refused") << json({{"status", false}, {"msg", "Limit"}}) << screens::lobby << 985.0;
  QTest::newRow("status 1") << json({{"status", 1}}) << screens::lobby << 985.0;
  QTest::newRow("unreadable") << "<html>" << screens::lobby << 985.0;
  QTest::newRow("transport") << QString() << screens::lobby << 985.0;
}

void TestAndarBahar::ticketReplies() {
  QFETCH(QString, reply);
  QFETCH(QString, screen);
  QFETCH(double, balance);
  TestTerminal t;
  QVERIFY(enter(t, 10));
  t.press("ab_coin_10");
  t.press("ab_card1");
  t.press("ab_coin_5");
  t.press("ab_red");
  QVERIFY(t.press("ab_bet_btn"));
  if (reply.isEmpty())
    QVERIFY(t.http.fail(QStringLiteral("down"), t.lastRequest("bet")));
  else
    QVERIFY(t.answerLast("bet", reply));
  QCOMPARE(t.host->shown(), screen);
  if (screen == screens::login) return;       // the start-up resets the record
  QCOMPARE(t.state().game_balance, balance);  // bought stakes stay debited
  if (screen != games::screens::ab) return;
  QCOMPARE(text(t, "ab_info_txt"), QStringLiteral("Your Bet Accepted with id : 94000042"));
  QCOMPARE(text(t, "ab_card1.bet_txt"), QString());
  QCOMPARE(text(t, "ab_total_bet_txt"), QStringLiteral("0.00"));
  QVERIFY(open(t));
  // One accepted reply makes one print job when printing is on, and none when it is off.
  QCOMPARE(t.systemPrint.jobs.size(), t.state().print_enabled ? 1 : 0);
}

void TestAndarBahar::emptyBoardAndSecondBuy() {
  TestTerminal t;
  QVERIFY(enter(t, 10));
  QVERIFY(t.press("ab_bet_btn"));
  QCOMPARE(text(t, "ab_info_txt"), QStringLiteral("Bet must be 1 or more !"));
  QCOMPARE(t.lastRequest("bet"), -1);
  // No coin is pressed first, so this stakes the 5 that is chosen at entry.
  t.press("ab_card1");
  QVERIFY(t.press("ab_bet_btn"));
  const auto before = t.http.count();
  t.press("ab_bet_btn");  // disarmed while in flight
  QCOMPARE(t.http.count(), before);
}

// The marks are seconds left on the countdown. A mark equal to the whole game time is not asked
// at: the 60 second game asks only at 30.
void TestAndarBahar::resyncMarks_data() {
  QTest::addColumn<int>("gameTime");
  QTest::addColumn<QList<int>>("at");
  QTest::newRow("90") << 90 << QList<int>{60, 30};
  QTest::newRow("180") << 180 << QList<int>{120, 60, 30};
  QTest::newRow("60") << 60 << QList<int>{30};
}

void TestAndarBahar::resyncMarks() {
  QFETCH(int, gameTime);
  QFETCH(QList<int>, at);
  TestTerminal t;
  t.state().print_enabled = true;
  QVERIFY(enter(t, 0, 1000, gameTime));
  QList<int> seen;
  int asked = 0;
  // Stops with 6 seconds left, one before the result is asked for, so the last part of the
  // countdown stays out of this test.
  for (int s = 0; s < gameTime - 6; ++s) {
    t.advance(1000);
    const auto n = t.http.indexesOf("time").size();
    if (n > asked) {
      asked = static_cast<int>(n);
      seen << text(t, "ab_time_txt").toInt();
      // The answer agrees with the countdown, elapsed being the game time less what is shown. It
      // therefore moves nothing and the later marks fall where the row expects them.
      QVERIFY(t.answerLast("time", json({{"status", true}, {"seconds", gameTime - seen.last()}})));
    }
  }
  QCOMPARE(seen, at);
}

void TestAndarBahar::resyncPastMarksRunsThem() {
  TestTerminal t;
  t.state().print_enabled = false;
  QVERIFY(enter(t, 50));
  // With printing off and a stake on the board, the automatic send has something to buy.
  t.press("ab_card1");
  runTo(t, "30");
  // The server is 27 s ahead: the countdown jumps to 3, past the close and the result's ask.
  QVERIFY(t.answerLast("time", json({{"status", true}, {"seconds", 87}})));
  // The jump from 30 to 3 steps over the seconds on which betting closes, the board is sent and
  // the result is asked for. Code that waits for the exact second would miss these, so the checks
  // below want each of them done by now.
  t.advance(1000);
  QCOMPARE(text(t, "ab_time_txt"), QStringLiteral("02"));
  QVERIFY(!open(t));
  QCOMPARE(text(t, "ab_info_txt"), QString());
  QVERIFY(t.lastRequest("bet") >= 0);  // the automatic send with printing off
  QVERIFY(t.lastRequest("win") >= 0);
  // A server behind changes nothing.
  TestTerminal u;
  QVERIFY(enter(u, 50));
  for (int i = 0; i < 10; ++i) u.advance(1000);
  QVERIFY(u.answerLast("time", json({{"status", true}, {"seconds", 57}})));
  // 57 elapsed would leave 33, more than the 30 on show. The countdown is not turned back, so the
  // next tick gives 29.
  u.advance(1000);
  QCOMPARE(text(u, "ab_time_txt"), QStringLiteral("29"));
}

// Waits and transport errors both end at the login screen after five asks. A refusal with the
// message "fail" ends there at once, while another message keeps the game on screen. A reply with
// a card outside 1 to 52, or a credit that is no number, is rejected whole.
void TestAndarBahar::resultPolicy_data() {
  QTest::addColumn<QStringList>("answers");  // "fail" a transport error
  QTest::addColumn<int>("requests");
  QTest::addColumn<QString>("screen");
  const QString wait = json({{"status", "wait"}});
  QTest::newRow("five waits") << QStringList(5, wait) << 5 << screens::login;
  QTest::newRow("five transport errors") << QStringList(5, "fail") << 5 << screens::login;
  QTest::newRow("wait then true") << QStringList{wait, resultReply(5, {5}, 0, 1000)} << 2 << games::screens::ab;
  QTest::newRow("msg fail") << QStringList{json({{"status", false}, {"msg", "fail"}})} << 1 << screens::login;
  QTest::newRow("other") << QStringList{json({{"status", false}, {"msg", "later"}})} << 1 << games::screens::ab;
  QTest::newRow("unreadable") << QStringList{"{"} << 1 << screens::login;
  QTest::newRow("house card 53") << QStringList{resultReply(53, {5}, 0, 1000)} << 1 << screens::login;
  QTest::newRow("dealt card 0") << QStringList{resultReply(5, {0, 5}, 0, 1000)} << 1 << screens::login;
  QTest::newRow("credit not a number") << QStringList{resultReply(5, {5}, 0, 1000).replace("1000", "\"x\"")} << 1
                                       << screens::login;
}

void TestAndarBahar::resultPolicy() {
  QFETCH(QStringList, answers);
  QFETCH(int, requests);
  QFETCH(QString, screen);
  TestTerminal t;
  QVERIFY(enter(t, 85));
  for (const QString& a : answers) {
    // Entry with 5 seconds left has already asked once. After an answer the next ask comes on a
    // later tick, so the clock moves only when no request is waiting; otherwise the answer would
    // go to a request that is done.
    if (t.lastRequest("win") < 0 || t.http.requests()[t.lastRequest("win")].done) t.advance(1000);
    if (a == QLatin1String("fail"))
      QVERIFY(t.http.fail(QStringLiteral("down"), t.lastRequest("win")));
    else
      QVERIFY(t.answerLast("win", a));
    t.advance(0);
  }
  // One more second gives a further ask the chance to show up before the requests are counted.
  t.advance(1000);
  QCOMPARE(t.http.indexesOf("win").size(), requests);
  QCOMPARE(t.host->shown(), screen);
}

// Cards match by rank, and ranks repeat every 13: 20 and 46 both match a 7. Kings are 13, 26, 39
// and 52, the multiples of 13, where a plain remainder gives 0. Odd places in the deal go to Andar
// and even ones to Bahar, so the sixth card, 52, is Bahar's.
void TestAndarBahar::wholeDraw_data() {
  QTest::addColumn<int>("house");
  QTest::addColumn<QJsonArray>("deal");
  QTest::addColumn<bool>("resultFirst");
  QTest::addColumn<double>("win");
  QTest::addColumn<int>("dealt");
  QTest::addColumn<QString>("side");  // the glowing side
  QTest::newRow("Andar at once") << 7 << QJsonArray{20, 1, 2} << true << 0.0 << 1 << "andar";
  QTest::newRow("Bahar second") << 7 << QJsonArray{1, 46, 3} << false << 39.0 << 2 << "bahar";
  QTest::newRow("king stops at the first king")
      << 13 << QJsonArray{1, 2, 3, 4, 5, 52, 26} << true << 19.5 << 6 << "bahar";
  QTest::newRow("Andar fifth") << 40 << QJsonArray{2, 3, 4, 5, 27, 1} << false << 120.0 << 5 << "andar";
}

void TestAndarBahar::wholeDraw() {
  QFETCH(int, house);
  QFETCH(QJsonArray, deal);
  QFETCH(bool, resultFirst);
  QFETCH(double, win);
  QFETCH(int, dealt);
  QFETCH(QString, side);
  TestTerminal t;
  int winSounds = 0;
  t.sounds.setObserver([&winSounds](const platform::SoundEvent& e) {
    if (e.kind == platform::SoundEvent::Kind::Play && e.name == QLatin1String("ab_youwinsn")) ++winSounds;
  });
  QVERIFY(enter(t, 80));
  runTo(t, "05");
  QVERIFY(t.lastRequest("win") >= 0);
  if (resultFirst) QVERIFY(t.answerLast("win", resultReply(house, deal, win, 1000 + win)));
  t.advance(5000);  // countdown end
  // The house card needs both the end of the countdown and the result. With the result in hand it
  // starts at zero; without it the ribbon stays hidden until the reply arrives.
  QCOMPARE(t.find("ab_hsecard").visible(), resultFirst);
  if (!resultFirst) QVERIFY(t.answerLast("win", resultReply(house, deal, win, 1000 + win)));
  t.advance(400);  // the house card's flight
  QVERIFY(t.find("house_card").visible());
  QCOMPARE(t.find("house_card").look(), house);
  QVERIFY(t.find("ab_letsplay_ab").visible());
  QVERIFY(t.find("ab_hsecard").visible());
  // Through the house card's rest, the ribbons shown together never cover each other.
  for (int ms = 0; ms < 2000; ms += 100) {
    QVERIFY2(overlappingRibbons(t).isEmpty(), qPrintable(overlappingRibbons(t)));
    t.advance(100);
  }
  QVERIFY(!t.find("ab_letsplay_ab").visible());
  QVERIFY(t.find("ab_ab_notification").visible());
  // The first card flies to Andar.
  t.advance(620);
  QVERIFY(t.find("andar_card").visible());
  QCOMPARE(t.find("andar_card").look(), deal[0].toInt());
  // Waits at most 10 seconds for the win to be shown. With no win the text reads 0.00 beforehand
  // and the loop ends at once, so a row without a win has to match on its first card.
  for (int i = 0; i < 100 && t.find("ab_total_win_txt").text() != QString::number(win, 'f', 2); ++i) t.advance(100);
  t.advance(0);
  // The deal stopped at the match.
  const int shownSide = side == QLatin1String("andar") ? deal[dealt - 1].toInt() : deal[dealt - 1].toInt();
  QCOMPARE(t.find(side + "_card").look(), shownSide);
  // Two glows run: one on the side's card place and one on its betting position.
  QCOMPARE(t.find(side + "_glow").playing(), true);
  QCOMPARE(t.find(QStringLiteral("ab_") + side + ".glow").playing(), true);
  QCOMPARE(t.find("ab_youwin").visible(), win > 0);
  // Counted before the wait, so that exactly one new start request is seen once the show has
  // lasted about two seconds. Entry itself makes no such request, as it hands its reply over
  // directly.
  const auto starts = t.http.indexesOf("start").size();
  t.advance(1000);
  if (win > 0) QCOMPARE(text(t, "ab_youwin.ab_youwin_txt.txt"), QString::number(win, 'f', 2));
  QCOMPARE(winSounds, win > 0 ? 1 : 0);
  t.advance(1100);
  QCOMPARE(t.http.indexesOf("start").size(), starts + 1);
  QCOMPARE(t.http.last().field("printer"), QStringLiteral("2"));
  // The restart says 2 seconds have gone, leaving 88, and the tick below takes it to 87. The
  // balance afterwards is the one in this reply.
  QVERIFY(t.answerLast("start", json(startReply(2, 1000 + win))));
  QVERIFY(open(t));
  QCOMPARE(text(t, "ab_info_txt"), QStringLiteral("Place your bets"));
  QVERIFY(!t.find("house_card").visible());
  QCOMPARE(t.state().game_balance, 1000 + win);
  QCOMPARE(text(t, "ab_Balance_txt"), QString::number(1000 + win, 'f', 2));
  t.advance(1000);
  QCOMPARE(text(t, "ab_time_txt"), QStringLiteral("87"));
}

// Neither 1 nor 2 matches the 7, so the deal ends without a winner. The game must still go on to
// the restart instead of waiting for a match that cannot come.
void TestAndarBahar::dealRunsOutStillRestarts() {
  TestTerminal t;
  QVERIFY(enter(t, 84));
  t.advance(1000);
  QVERIFY(t.answerLast("win", resultReply(7, {1, 2}, 0, 1000)));
  t.advance(5000 + 2400 + 3000);
  QVERIFY(t.find("bahar_card").visible());
  t.advance(2500);
  QVERIFY(t.lastRequest("start") >= 0);
  QCOMPARE(t.host->shown(), games::screens::ab);
}

// Follows an unsent stake: 50 of 1000 leaves 950, and with printing on nothing buys it at 10
// seconds. The result's credit of 1000 does not know of that 50, so the balance stays 950 until
// the countdown ends and the refund makes it 1000. Taking the credit as it is and refunding on top
// would give 1050.
void TestAndarBahar::countdownEndRefundsAndCreditLessBoard() {
  TestTerminal t;
  t.state().print_enabled = true;  // nothing is sent at 10 s
  QVERIFY(enter(t, 70));
  t.press("ab_coin_50");
  t.press("ab_card4");
  QCOMPARE(t.state().game_balance, 950.0);
  runTo(t, "05");
  QCOMPARE(t.lastRequest("bet"), -1);
  // The server knows nothing of the 50 on the board.
  QVERIFY(t.answerLast("win", resultReply(7, {7}, 0, 1000)));
  QCOMPARE(t.state().game_balance, 950.0);
  t.advance(5000);
  QCOMPARE(t.state().game_balance, 1000.0);
  QCOMPARE(text(t, "ab_Balance_txt"), QStringLiteral("1000.00"));
  QCOMPARE(t.find("ab_clear_btn").look() > 1, true);
}

// The opposite case: printing is off, so the 50 is sent at 10 seconds and its reply is held back
// past the end of the countdown. The result's 950 has the ticket taken off already. A refund would
// wrongly give 1000, and the late reply must neither debit a second time nor open the board.
void TestAndarBahar::autoSendAtTenAndTicketInFlightNotRefunded() {
  TestTerminal t;
  t.state().print_enabled = false;
  QVERIFY(enter(t, 70));
  t.press("ab_coin_50");
  t.press("ab_card4");
  runTo(t, "10");
  QVERIFY(t.lastRequest("bet") >= 0);
  runTo(t, "05");
  // The ticket is the server's already: its credit stands.
  QVERIFY(t.answerLast("win", resultReply(7, {7}, 0, 950)));
  t.advance(5000);
  QCOMPARE(t.state().game_balance, 950.0);
  QVERIFY(t.answerLast("bet", accepted()));
  QCOMPARE(t.state().game_balance, 950.0);
  QVERIFY(!open(t));  // no reopening during the draw's show
}

void TestAndarBahar::restartWithElevenLeftStaysClosed() {
  TestTerminal t;
  QVERIFY(enter(t, 84));
  t.advance(1000);
  QVERIFY(t.answerLast("win", resultReply(7, {7}, 0, 1000)));
  // Carries the clock past the countdown, the house card, a deal of one card and the show, up to
  // the restart's request.
  t.advance(5000 + 2300 + 700 + 2100);
  // 90 - 79 leaves 11 seconds, which is closed for a restart just as it is on entry.
  QVERIFY(t.answerLast("start", json(startReply(79))));
  QVERIFY(!open(t));
  // A restart that fails goes to the lobby.
  TestTerminal u;
  QVERIFY(enter(u, 84));
  u.advance(1000);
  QVERIFY(u.answerLast("win", resultReply(7, {7}, 0, 1000)));
  u.advance(5000 + 2300 + 700 + 2100);
  QVERIFY(u.http.fail(QStringLiteral("down"), u.lastRequest("start")));
  QCOMPARE(u.host->shown(), screens::lobby);
}

void TestAndarBahar::printedTicket() {
  TestTerminal t;
  t.state().print_enabled = true;
  QVERIFY(enter(t, 10));
  t.press("ab_card1");
  QVERIFY(t.press("ab_bet_btn"));
  t.state().game_count = 4813;  // the draw moved on: the ticket keeps its own
  QVERIFY(t.answerLast("bet", accepted()));
  QCOMPARE(t.systemPrint.jobs.size(), 1);
  // The job is painted on white because the checks below tell bars from bare paper by lightness.
  QImage img(t.systemPrint.jobs[0].size.toSize(), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  t.systemPrint.jobs[0].paint(p);
  p.end();
  // Bars under the ten text lines, from x 10.
  int dark = 0;
  // The reply's two stakes make a ticket of ten lines, which puts the barcode at y 160, so row 172
  // runs through the bars. The strip left of x 10 must stay white, as a reader needs clear space
  // beside the code.
  for (int x = 10; x < 80; ++x) dark += img.pixelColor(x, 172).lightness() < 100;
  QVERIFY(dark > 10);
  for (int x = 0; x < 10; ++x) QCOMPARE(img.pixelColor(x, 172), QColor(Qt::white));
}

// A printer failure does not undo the purchase. The player stays in the game and the message
// carries the ticket id, the only place it can be read without paper.
void TestAndarBahar::ticketNotPrinted() {
  TestTerminal t;
  t.state().print_enabled = true;
  t.systemPrint.failing = true;
  QVERIFY(enter(t, 10));
  t.press("ab_card1");
  QVERIFY(t.press("ab_bet_btn"));
  QVERIFY(t.answerLast("bet", accepted()));
  QCOMPARE(text(t, "ab_info_txt"), QStringLiteral("Ticket not printed: 94000042"));
  QCOMPARE(t.host->shown(), games::screens::ab);
}

// A paid claim brings the server's balance, which does not know of the 10 still on the board: 1200
// - 10 gives 1190. The other rows keep 1000 - 10. The number 1 as status is neither paid nor
// refused, so nothing changes and no text appears.
void TestAndarBahar::claims_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<QString>("info");
  QTest::addColumn<double>("balance");
  QTest::addColumn<QString>("screen");
  QTest::newRow("paid") << json({{"status", true}, {"balance", 1200}}) << "Win Added Successfully" << 1190.0
                        << games::screens::ab;
  QTest::newRow("refused") << json({{"status", false}, {"msg", "Ticket already claimed"}}) << "Ticket already claimed"
                           << 990.0 << games::screens::ab;
  QTest::newRow("status 1") << json({{"status", 1}, {"balance", 1200}}) << "" << 990.0 << games::screens::ab;
  QTest::newRow("unreadable") << "nope"
                              << "" << 990.0 << screens::lobby;
}

void TestAndarBahar::claims() {
  QFETCH(QString, reply);
  QFETCH(QString, info);
  QFETCH(double, balance);
  QFETCH(QString, screen);
  TestTerminal t;
  QVERIFY(enter(t, 10));
  t.press("ab_coin_10");
  t.press("ab_card2");  // 10 on the board while the claim is paid
  QVERIFY(t.press("ab_claim_btn"));
  QCOMPARE(text(t, "ab_info_txt"), QStringLiteral("Specify your ticket id"));
  QCOMPARE(t.lastRequest("take"), -1);
  QVERIFY(t.type("ab_Claim_txt", "94000042"));
  // Emptied so that the row expecting no text proves the reply wrote nothing, and not that the
  // earlier hint was overwritten.
  t.find("ab_info_txt").setText({});
  QVERIFY(t.press("ab_claim_btn"));
  QCOMPARE(text(t, "ab_Claim_txt"), QString());
  QCOMPARE(t.http.last().field("unique_id"), QStringLiteral("94000042"));
  QCOMPARE(t.http.last().field("game_id"), QStringLiteral("94"));
  QVERIFY(t.answerLast("take", reply));
  QCOMPARE(t.host->shown(), screen);
  if (screen != games::screens::ab) return;
  QCOMPARE(text(t, "ab_info_txt"), info);
  QCOMPARE(t.state().game_balance, balance);
  // Leaving refunds nothing; the lobby asks the server again.
}

void TestAndarBahar::staleRepliesDropped() {
  TestTerminal t;
  QVERIFY(enter(t, 10));
  t.press("ab_card1");
  QVERIFY(t.press("ab_bet_btn"));
  // The request's index is kept because the second visit makes requests of its own, and the late
  // answer must go to the first one.
  const int bet = t.lastRequest("bet");
  QVERIFY(t.type("ab_Claim_txt", "1"));
  QVERIFY(t.press("ab_back_lobby"));
  QVERIFY(enter(t, 10));
  t.press("ab_card3");
  // The first visit's ticket reply clears nothing of this board and prints nothing.
  QVERIFY(t.http.answer(accepted(), bet));
  QCOMPARE(text(t, "ab_card3.bet_txt"), QStringLiteral("5"));
  QCOMPARE(t.systemPrint.jobs.size(), 0);
  QVERIFY(!t.find("ab_info_txt").text().startsWith(QLatin1String("Your Bet")));
  QVERIFY(t.press("ab_bet_btn"));  // the in-flight mark was cleared
  QVERIFY(t.lastRequest("bet") > bet);
}

// The times run from entry with 5 seconds left. 5100 falls 100 ms into the house card's flight;
// 7900 is past its 400 ms flight and 2000 ms rest, with the first dealt card in the air.
void TestAndarBahar::leavingInEachPhase_data() {
  QTest::addColumn<int>("elapsed");
  QTest::addColumn<int>("afterMs");
  QTest::newRow("open") << 10 << 0;
  QTest::newRow("asking") << 85 << 500;
  QTest::newRow("house card") << 85 << 5100;
  QTest::newRow("dealing") << 85 << 7900;
  QTest::newRow("show") << 85 << 9200;
}

void TestAndarBahar::leavingInEachPhase() {
  QFETCH(int, elapsed);
  QFETCH(int, afterMs);
  TestTerminal t;
  QVERIFY(enter(t, elapsed));
  // In the open row no result has been asked for, so there is nothing to answer.
  if (t.lastRequest("win") >= 0) QVERIFY(t.answerLast("win", resultReply(13, {1, 2, 3, 4, 5, 26}, 10, 1010)));
  t.advance(afterMs);
  QVERIFY(t.press("ab_back_lobby"));
  QCOMPARE(t.host->shown(), screens::lobby);
  const auto before = t.http.count();
  const QString lobbyError = text(t, "error_txt");
  // Two minutes outlast a 90 second countdown and its draw, so a timer left running after the exit
  // would have fired by now.
  t.advance(120000);
  // Nothing of the game acts on the lobby: no restart, no result, no time.
  for (int i = static_cast<int>(before); i < t.http.count(); ++i)
    QVERIFY2(!t.http.requests()[i].path.endsWith("/start") && !t.http.requests()[i].path.endsWith("/win"),
             qPrintable(t.http.requests()[i].path));
  QCOMPARE(t.host->shown(), screens::lobby);
  QCOMPARE(text(t, "error_txt"), lobbyError);
}

void TestAndarBahar::everyControlNameExists() {
  TestTerminal t;
  // Cleared after the terminal is built, so only names looked up from entry onwards are held
  // against the game.
  t.stage.clearMissingNames();
  QVERIFY(enter(t, 84));
  t.press("ab_card1");
  t.advance(1000);
  QVERIFY(t.answerLast("win", resultReply(13, {1, 2, 26}, 10, 1010)));
  // Long enough for the countdown, the deal and the show, so the restart is waiting for its
  // answer. The presses after it reach the buttons on a freshly opened board.
  t.advance(20000);
  QVERIFY(t.answerLast("start", json(startReply(2))));
  t.press("ab_coin_10");
  t.press("ab_card1");
  t.press("ab_double_btn");
  t.press("ab_repeat_btn");
  t.press("ab_clear_btn");
  t.press("ab_claim_btn");
  QVERIFY2(t.stage.missingNames().isEmpty(), qPrintable(QStringList(t.stage.missingNames().values()).join(", ")));
}

void TestAndarBahar::everyStateDraws() {
  // Each state's controls are drawn; with AB_SCREENS set the states are also saved for a person to look at.
  const QString out = qEnvironmentVariable("AB_SCREENS");
  if (!out.isEmpty()) QVERIFY(QDir().mkpath(out));
  TestTerminal t;
  // Checks that each named control really paints something and puts the state's name in the
  // message, so a failure tells which state and which control. The picture is saved only when a
  // folder was given.
  auto state = [&](const char* shot, const QStringList& drawn) {
    for (const QString& name : drawn) QVERIFY2(t.paints(name), qPrintable(QStringLiteral("%1: %2").arg(shot, name)));
    if (!out.isEmpty()) QVERIFY(t.stage.renderToFile(out + "/" + shot + ".png"));
  };
  QVERIFY(enter(t, 40, 5000));
  t.press("ab_coin_100");
  t.press("ab_card1");
  t.press("ab_andar");
  t.press("ab_andar");
  t.press("ab_coin_10");
  t.press("ab_red");
  t.press("ab_hearts");
  t.advance(300);
  // 100 on a card, twice 100 on Andar and 10 each on red and hearts.
  QCOMPARE(text(t, "ab_total_bet_txt"), QStringLiteral("320.00"));
  state("ab-stakes", {"ab_card1", "ab_andar", "ab_red", "ab_hearts", "ab_total_bet_txt", "ab_Balance_txt",
                      "ab_time_txt", "ab_bet_btn", "ab_coin_10"});
  runTo(t, "05");
  QVERIFY(t.answerLast("win", resultReply(13, {1, 2, 3, 4, 5, 26}, 390, 5390)));
  // Three cards are out, so both sides have one to draw, and the match is only the sixth card, so
  // the deal is still running.
  t.advance(5000 + 400 + 2000 + 620 * 3);
  state("ab-deal", {"house_card", "andar_card", "bahar_card"});
  // Waits up to 4 seconds for the win ribbon, more than the three remaining cards need at 620 ms
  // each.
  for (int i = 0; i < 40 && !t.find("ab_youwin").visible(); ++i) t.advance(100);
  t.advance(600);
  QCOMPARE(text(t, "ab_total_win_txt"), QStringLiteral("390.00"));
  state("ab-win", {"ab_youwin", "house_card", "ab_total_win_txt"});
}

QTEST_MAIN(TestAndarBahar)
#include "tst_andar_bahar.moc"
