// Double Chance's tickets and claims: the buy and its minimum, the bet request's fields in
// order, every reply branch, the printed ticket's sections, one ticket in flight at a time,
// claims, the toggles and the close.
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/fixtures/double_chance_fixture.h"

#include <QJsonDocument>
#include <QtTest>

using testsupport::TestTerminal;
using namespace testsupport::dc;
namespace dcc = games::dc;

namespace {

bool onLobby(TestTerminal& t) { return t.host->isShown(shell::screens::lobby); }
double balance(TestTerminal& t) { return t.state().game_balance; }
// Counts requests already answered as well as open ones, so a second buy shows as 2.
int asked(TestTerminal& t, const QString& call) { return static_cast<int>(t.http.indexesOf(call).size()); }

// 5 on Andar 3, 10 on Bahar 7, 20 on each of 07, 42 and 99.
void stakeTheExample(TestTerminal& t) {
  // The coin is chosen before each hold, and an 80 ms hold lays it once. The total is 5 + 10 + 3 x
  // 20 = 75, and the 20 coin stays selected afterwards.
  t.click("double_fun_coin_5");
  hold(t, "Asingle_3", 80);
  t.click("double_fun_coin_10");
  hold(t, "Bsingle_7", 80);
  t.click("double_fun_coin_20");
  for (const char* c : {"point_7", "point_42", "point_99"}) hold(t, c, 80);
}

// The list the bet request carries for a section without stakes: zeros(3) gives 0,0,0.
QString zeros(int n) {
  QStringList z;
  for (int i = 0; i < n; ++i) z << "0";
  return z.join(',');
}

}  // namespace

// Each test builds its own terminal, which starts with a balance of 1000. The number given to
// enter() is the seconds of the 180 already elapsed, so 160 leaves 20.
class TestDoubleChanceTickets : public QObject {
  Q_OBJECT
 private slots:
  void buyNeedsTwo();
  void betFieldsInOrder();
  void betReplies_data();
  void betReplies();
  void acceptedReopensOnlyWithTwelveLeft_data();
  void acceptedReopensOnlyWithTwelveLeft();
  void printedTicketHasThreeSections();
  void ticketNotPrintedSaysSo_data();
  void ticketNotPrintedSaysSo();
  void oneTicketInFlightAndLateReplyKeepsTheNewBoard();
  void claims_data();
  void claims();
  void gamePlayFromAPaidClaimGoesWithLaterTickets();
  void togglesWriteTheSwitches();
  void closingKeepsTheLoweredBalance();
};

// A total of 1 is refused on the terminal itself, with no request sent; the second stake makes it
// 2, the smallest total that goes out.
void TestDoubleChanceTickets::buyNeedsTwo() {
  TestTerminal t;
  QVERIFY(enter(t, {0}));
  QVERIFY(hold(t, "point_1", 80));
  QVERIFY(t.press("double_buy_btn"));
  QCOMPARE(text(t, "double_info_txt"), QStringLiteral("Bet must be 2 or more !"));
  QCOMPARE(asked(t, "bet"), 0);
  QVERIFY(hold(t, "point_2", 80));
  QVERIFY(t.press("double_buy_btn"));
  QCOMPARE(asked(t, "bet"), 1);
  // Sending the ticket closes betting at once, and the buy button loses its betting handler until
  // the reply.
  QVERIFY(!game(t).bettingOpen());
  QVERIFY(!t.find("double_buy_btn").wired(platform::Input::Press, "betting"));
  // A buy that goes out also wipes the earlier refusal from the status line.
  QCOMPARE(text(t, "double_info_txt"), QString());
  // While in flight the stakes stay on the board, off the balance.
  QCOMPARE(game(t).board().total(), 2.0);
  QCOMPARE(balance(t), 998.0);
}

void TestDoubleChanceTickets::betFieldsInOrder() {
  TestTerminal t;
  QVERIFY(enter(t, {0}));
  // Set after entry, so the request must read the user id at the time of the buy.
  t.state().uid = 77;
  QVERIFY(hold(t, "point_0", 80));
  QVERIFY(hold(t, "point_99", 160));
  QVERIFY(t.press("double_buy_btn"));
  const auto& r = t.http.last();
  QStringList names;
  for (const auto& f : r.fields) names << f.first;
  // The names are compared as a list, so a field moved, added or dropped fails here even if its
  // value is right.
  QCOMPARE(names, (QStringList{"uid", "game_id", "dev", "game_play", "bet_andar", "bet_bahar", "bet_double",
                               "current_balance", "total_bet", "print_stat"}));
  QCOMPARE(r.field("uid"), QStringLiteral("77"));
  QCOMPARE(r.field("game_id"), QStringLiteral("30"));
  QCOMPARE(r.field("game_play"), QStringLiteral("0"));
  // Sections without stakes are still sent at full length, since a stake's place in the list tells
  // which cell it is on.
  QCOMPARE(r.field("bet_andar"), zeros(10));
  QCOMPARE(r.field("bet_bahar"), zeros(10));
  QStringList numbers = zeros(100).split(',');
  numbers[0] = "1";
  numbers[99] = "2";
  QCOMPARE(r.field("bet_double"), numbers.join(','));
  // The balance sent has the board's stakes already taken off: 1000 - 3 = 997.
  QCOMPARE(r.field("current_balance"), QStringLiteral("997"));
  QCOMPARE(r.field("total_bet"), QStringLiteral("3"));
  QCOMPARE(r.field("print_stat"), QStringLiteral("2"));  // auto-claim on at start-up
}

// Only a boolean true accepts a bet. A refusal whose message is Expired leads to the login, and
// the other failures close the game to the lobby.
void TestDoubleChanceTickets::betReplies_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<QString>("then");  // "accepted", "login", "lobby"
  QTest::newRow("accepted") << accepted() << "accepted";
  QTest::newRow("expired") << R"({"status":false,"msg":"Expired"})"
                           << "login";
  QTest::newRow("refused") << R"({"status":false,"msg":"Limit exceeded"})"
                           << "lobby";
  // The number 1 does not accept a bet, though the same value pays a claim in claims_data().
  QTest::newRow("status 1") << json(acceptedObject()).replace("\"status\":true", "\"status\":1") << "lobby";
  QTest::newRow("status text") << R"({"status":"true"})"
                               << "lobby";
  QTest::newRow("unreadable") << "<html>oops"
                              << "lobby";
  // Missing or malformed limits do not spoil an acceptance, as the ticket has been bought by then.
  QTest::newRow("limits missing") << [] {
    QJsonObject o = acceptedObject();
    o.remove("double_limit");
    return json(o);
  }() << "accepted";
  QTest::newRow("limits not numbers") << [] {
    QJsonObject o = acceptedObject();
    o["double_limit"] = QJsonArray{"x"};
    o["andar_limit"] = QJsonValue();
    return json(o);
  }() << "accepted";
}

void TestDoubleChanceTickets::betReplies() {
  QFETCH(QString, reply);
  QFETCH(QString, then);
  TestTerminal t;
  // With printing off, an accepted bet must send nothing to the print agent, so the status line
  // keeps the acceptance text.
  t.state().print_enabled = false;
  QVERIFY(enter(t, {0}));
  stakeTheExample(t);
  QVERIFY(t.press("double_buy_btn"));
  QVERIFY(t.answerLast("bet", reply));
  if (then == "accepted") {
    QCOMPARE(text(t, "double_info_txt"), QStringLiteral("Bet Accepted with id : 30000042"));
    QCOMPARE(game(t).board().total(), 0.0);
    // 1000 - 75 = 925: clearing the board after acceptance must not give the stakes back.
    QCOMPARE(balance(t), 925.0);  // the stakes are on the ticket
    // The bought stakes are remembered as the previous bet, which Repeat lays again.
    QCOMPARE(game(t).board().previousTotal(), 75.0);
    QVERIFY(game(t).bettingOpen());
    QCOMPARE(t.http.indexesOf("/print").size(), 0);  // print toggle off
    // A list the reply left out keeps the limits in force: the cell still takes its stake.
    QVERIFY(hold(t, "point_5", 80));
    // The 20 coin is still selected from the example, so one 80 ms hold puts 20 on the cell.
    QCOMPARE(stake(t, dcc::numberCell(5)), 20.0);
  } else if (then == "login") {
    QVERIFY(t.host->isShown(shell::screens::login));
    // Leaving the game has to stop its countdown, or it would go on working for a screen no longer
    // shown.
    QVERIFY(!game(t).countdown().running());
  } else {
    QVERIFY(onLobby(t));
    QVERIFY(!game(t).countdown().running());
  }
}

// The two rows sit on either side of the limit: a reply with 12 seconds left reopens betting, one
// with 11 does not.
void TestDoubleChanceTickets::acceptedReopensOnlyWithTwelveLeft_data() {
  QTest::addColumn<int>("leftAtReply");
  QTest::addColumn<bool>("open");
  QTest::newRow("12 left") << 12 << true;
  QTest::newRow("11 left") << 11 << false;
}

void TestDoubleChanceTickets::acceptedReopensOnlyWithTwelveLeft() {
  QFETCH(int, leftAtReply);
  QFETCH(bool, open);
  TestTerminal t;
  QVERIFY(enter(t, {160}));  // 20 left
  QVERIFY(hold(t, "point_8", 160));
  QVERIFY(t.press("double_buy_btn"));
  // The hold already used 160 ms, so it is taken off to land on a whole second: for 12 left, 8000
  // - 160 = 7840 ms.
  t.advance((20 - leftAtReply) * 1000 - 160);
  QCOMPARE(game(t).countdown().remaining(), leftAtReply);
  QVERIFY(t.answerLast("bet", accepted()));
  QCOMPARE(game(t).bettingOpen(), open);
  // The claim button opens and closes together with betting.
  QCOMPARE(t.find("double_claim_btn").wired(platform::Input::Press, "betting"), open);
}

// The ticket is printed only after the server accepts it, and from the stake lists in its reply;
// ticketNotPrintedSaysSo() shows that without those lists nothing is printed.
void TestDoubleChanceTickets::printedTicketHasThreeSections() {
  TestTerminal t;
  t.state().printName = "0042";
  QVERIFY(enter(t, {0}));
  stakeTheExample(t);
  QVERIFY(t.press("double_buy_btn"));
  QVERIFY(t.answerLast("bet", accepted()));
  const auto prints = t.http.indexesOf("/print");
  QCOMPARE(prints.size(), 1);
  const QJsonObject body = t.http.requests().at(prints.first()).jsonDocument().object();
  // Each row holds two pairs of cell and stake, and an odd last pair is padded to full width.
  // Numbers have two digits, Andar and Bahar one, and cells without a stake are left out.
  const QString expected = QStringLiteral(
      "For Amusement Only\n0042\nGN  : DC\nDT  : 2024-05-01 13:08:00\nTT  : 2024-05-01 13:06:10\nTP  : 75\n"
      "I         P        I         P\n"
      "\nA\n3         5                   \n"
      "\nB\n7        10                   \n"
      "\nD\n07       20        42       20\n99       20                   \n");
  // All text values of the request are gathered, so the check does not depend on the name of the
  // field that carries the ticket.
  QStringList texts;
  for (auto it = body.begin(); it != body.end(); ++it)
    if (it.value().isString()) texts << it.value().toString();
  QVERIFY2(texts.contains(expected), qPrintable(texts.join("|")));
  QVERIFY(texts.contains("30000042"));
}

// The first two rows spoil the lists the ticket is made from, so no print request goes out; in the
// third the request is sent and fails.
void TestDoubleChanceTickets::ticketNotPrintedSaysSo_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<bool>("agentFails");
  QJsonObject noLists = acceptedObject();
  noLists.remove("bet_double");
  QJsonObject notAList = acceptedObject();
  notAList["bet_andar"] = "5,0";
  QTest::newRow("stake list missing") << json(noLists) << false;
  QTest::newRow("stake list not a list") << json(notAList) << false;
  QTest::newRow("print agent fails") << accepted() << true;
}

void TestDoubleChanceTickets::ticketNotPrintedSaysSo() {
  QFETCH(QString, reply);
  QFETCH(bool, agentFails);
  TestTerminal t;
  QVERIFY(enter(t, {0}));
  stakeTheExample(t);
  QVERIFY(t.press("double_buy_btn"));
  QVERIFY(t.answerLast("bet", reply));
  QVERIFY(!onLobby(t));
  QCOMPARE(game(t).board().total(), 0.0);  // bought all the same
  // An agent failure arrives after the acceptance, so its message must replace the accepted text
  // on the status line.
  if (agentFails) {
    QVERIFY(t.http.fail("Connection refused", t.http.indexesOf("/print").last()));
  } else {
    QCOMPARE(t.http.indexesOf("/print").size(), 0);
  }
  QVERIFY2(text(t, "double_info_txt").startsWith("Ticket not printed: 30000042"),
           qPrintable(text(t, "double_info_txt")));
}

// A ticket may outlive its period. This follows one sent with 20 seconds left, through the draw
// and into the next period's betting, and then answers it.
void TestDoubleChanceTickets::oneTicketInFlightAndLateReplyKeepsTheNewBoard() {
  TestTerminal t;
  QVERIFY(enter(t, {160}));  // 20 left
  QVERIFY(hold(t, "point_8", 160));
  QVERIFY(t.press("double_buy_btn"));
  // With the 160 ms hold this reaches 15.16 s after entry, so about 4.84 s are left and the result
  // has been asked for.
  t.advance(15000);  // the result asked at 5, the period ends
  QVERIFY(t.answerLast("win", resultReply(8, 0, 998)));
  t.advance(5000);
  // The wheels need the clock to move in small steps. The bound of 200 steps, 6.8 s, keeps a spin
  // that never ends from hanging the test.
  for (int i = 0; i < 200 && game(t).wheels().turning(); ++i) t.advance(34);
  // The next period opened betting while the ticket is still out.
  QVERIFY(game(t).bettingOpen());
  // Open betting and a ticket in flight are separate states: new stakes can be laid, but buying
  // waits for the reply.
  QVERIFY(game(t).ticketInFlight());
  QVERIFY(hold(t, "point_50", 240));
  QCOMPARE(game(t).board().total(), 3.0);
  QVERIFY(t.press("double_buy_btn"));
  QCOMPARE(asked(t, "bet"), 1);  // one ticket at a time
  // The late acceptance clears nothing of the newer board.
  QVERIFY(t.http.answer(accepted(), t.http.indexesOf("bet").first()));
  QVERIFY(!game(t).ticketInFlight());
  QCOMPARE(game(t).board().total(), 3.0);
  QCOMPARE(stake(t, dcc::numberCell(50)), 3.0);
  QCOMPARE(game(t).board().previousTotal(), 2.0);  // Repeat is the ticket sent
  // Both boards are off the balance: 1000 - 2 for the ticket sent - 3 for the new stakes = 995.
  QCOMPARE(balance(t), 995.0);
  // The late reply ended the wait, so the stakes laid meanwhile can now be bought.
  QVERIFY(t.press("double_buy_btn"));
  QCOMPARE(asked(t, "bet"), 2);
}

// Each balance is the server's credit less the 3 staked but not bought: 1500 - 3 = 1497 when paid.
// A refusal leaves 1000 - 3 = 997.
void TestDoubleChanceTickets::claims_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<QString>("shown");  // the status line; "lobby": the game closed
  QTest::addColumn<double>("balance");
  QTest::newRow("paid") << R"({"status":true,"total_won":500,"credit":1500,"game_play":43})"
                        << "Win points : 500" << 1497.0;
  // A claim also pays on the number 1, and the amount won may come as text.
  QTest::newRow("paid on 1") << R"({"status":1,"total_won":"60","credit":1060,"game_play":43})"
                             << "Win points : 60" << 1057.0;
  QTest::newRow("refused") << R"({"status":false,"msg":"Ticket already claimed"})"
                           << "Ticket already claimed" << 997.0;
  QTest::newRow("refused on 0") << R"({"status":0,"msg":"Invalid ticket id"})"
                                << "Invalid ticket id" << 997.0;
  // The text 1 is neither paid nor refused, so nothing is shown and the balance stays.
  QTest::newRow("other status") << R"({"status":"1","msg":"?"})"
                                << "" << 997.0;
  QTest::newRow("unreadable") << "{"
                              << "lobby" << 997.0;
}

void TestDoubleChanceTickets::claims() {
  QFETCH(QString, reply);
  QFETCH(QString, shown);
  // This name hides the balance() helper inside the test, which is why the state is read directly
  // below.
  QFETCH(double, balance);
  TestTerminal t;
  QVERIFY(enter(t, {0}));
  // With the ticket box empty, the claim is stopped on the terminal and asks for an id.
  QVERIFY(t.press("double_claim_btn"));
  QCOMPARE(text(t, "double_info_txt"), QStringLiteral("Specify your ticket id"));
  QCOMPARE(asked(t, "take"), 0);
  QVERIFY(hold(t, "point_4", 240));  // 3 on the board, unbought
  // The last argument submits the text from the box itself, without the claim button. The id goes
  // out exactly as typed, with its letters, dash and space.
  QVERIFY(t.type("double_claim_txt", "AB-30 7", true));
  QCOMPARE(asked(t, "take"), 1);
  QCOMPARE(t.http.last().field("unique_id"), QStringLiteral("AB-30 7"));
  QCOMPARE(t.http.last().field("game_id"), QStringLiteral("30"));
  // The box is cleared when the claim is sent, before the server answers.
  QCOMPARE(text(t, "double_claim_txt"), QString());
  t.find("doublewin_popup").setVisible(true);  // the last draw's win, still up when the claim answers
  QVERIFY(t.answerLast("take", reply));
  if (shown == "lobby") {
    QVERIFY(onLobby(t));
    return;
  }
  QCOMPARE(text(t, "double_info_txt"), shown);
  // The server's credit knows nothing of the stakes on the board.
  QCOMPARE(t.state().game_balance, balance);
  // An unknown status opens no message, so the pop-up checks below do not apply to it.
  if (shown.isEmpty()) return;
  QCOMPARE(t.find("double_msg").child("contents").child("txt_msg").text(), shown);
  // The claim's answer takes the place of the win pop-up, never opens over it.
  QVERIFY(!t.find("doublewin_popup").visible());
}

// The game_play value outlives the visit: 43 from the paid claim goes with a bet made after
// leaving and coming back, where a fresh terminal sends 0.
void TestDoubleChanceTickets::gamePlayFromAPaidClaimGoesWithLaterTickets() {
  TestTerminal t;
  QVERIFY(enter(t, {0}));
  QVERIFY(t.type("double_claim_txt", "30000001"));
  QVERIFY(t.press("double_claim_btn"));
  QVERIFY(t.answerLast("take", R"({"status":true,"total_won":10,"credit":1010,"game_play":43})"));
  t.host->show(shell::screens::lobby);
  QVERIFY(enter(t, {0}));
  QVERIFY(hold(t, "point_1", 160));
  QVERIFY(t.press("double_buy_btn"));
  QCOMPARE(t.http.last().field("game_play"), QStringLiteral("43"));
}

void TestDoubleChanceTickets::togglesWriteTheSwitches() {
  TestTerminal t;
  t.state().print_enabled = false;
  QVERIFY(enter(t, {175}));  // betting closed: the toggles still work
  // Look 1 is the switch off and look 2 is on, for both toggles.
  QCOMPARE(t.find("double_print_enable_btn").look(), 1);
  QCOMPARE(t.find("double_autoclaim_enable_btn").look(), 2);
  QVERIFY(t.press("double_print_enable_btn"));
  QVERIFY(t.press("double_autoclaim_enable_btn"));
  QVERIFY(t.state().print_enabled);
  QVERIFY(!t.state().autoClaim_enabled);
  QCOMPARE(t.find("double_autoclaim_enable_btn").look(), 1);
  // The switches live in the terminal's state, not in the game's screen, so coming back must show
  // them as they were left.
  t.host->show(shell::screens::lobby);
  QVERIFY(enter(t, {0}));
  QCOMPARE(t.find("double_print_enable_btn").look(), 2);
  QVERIFY(hold(t, "point_1", 160));
  QVERIFY(t.press("double_buy_btn"));
  // With auto-claim off the bet carries 1; betFieldsInOrder() shows 2 with it on.
  QCOMPARE(t.http.last().field("print_stat"), QStringLiteral("1"));
}

void TestDoubleChanceTickets::closingKeepsTheLoweredBalance() {
  TestTerminal t;
  QVERIFY(enter(t, {0}));
  // Five repeats of 80 ms lay 5, which leaves 995.
  QVERIFY(hold(t, "point_1", 400));
  QVERIFY(t.click("double_closeGame"));
  QVERIFY(onLobby(t));
  QCOMPARE(balance(t), 995.0);  // until the lobby's balance refresh answers
  QVERIFY(!game(t).countdown().running());
  // Longer than a whole 180 s period, so a timer left running after the close would fire here and
  // touch names of a screen not shown.
  t.advance(200000);
  QVERIFY(t.stage.missingNames().isEmpty());
}

QTEST_MAIN(TestDoubleChanceTickets)
#include "tst_double_chance_tickets.moc"
