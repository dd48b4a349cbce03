// What every game that sells tickets keeps for the player: a ticket whose bet reply was lost is
// told in the lobby, an accepted ticket's id stays on the screen until its draw ends, a ticket
// under way shows it until its reply, and a claim's message says in its colour how it ended.
// With EVERY_GAME_SCREENS set to a folder, the accepted id's screens are drawn there.
#include "games/card_wheels/fifty_two_card/fifty_two_card.h"
#include "games/card_wheels/jeeto_joker/jeeto_joker.h"
#include "games/card_wheels/sixteen_card/sixteen_card.h"
#include "games/kernel/ticket_line.h"
#include "shell/design/game_kit.h"
#include "shell/host/screens.h"
#include "shell/launchers/launchers.h"
#include "shell/lobby/lobby.h"
#include "tests/support/terminal/start_replies.h"
#include "tests/support/input/input_driver.h"
#include "tests/support/terminal/test_terminal.h"

#include <QDir>
#include <QJsonDocument>
#include <QTest>

#include <functional>
#include <vector>

using testsupport::TestTerminal;
namespace screens = shell::screens;

namespace {

// One game as the tests play it: its launcher prefix and the presses that stake a small board
// and buy it.
struct Play {
  // Looked up in the launcher table by row(), so it has to equal a launcher row's prefix exactly,
  // capitals included ("LJ"); otherwise enter() returns false.
  QString prefix;
  // Has to end in a new bet request, which enterAndBuy() checks. One test runs it twice on the
  // same screen, so it must also work on the board that an accepted ticket leaves behind.
  std::function<void(TestTerminal&)> stakeAndBuy;
  QString claim;  // the claim button
};

// The names are captured by value because the returned function is stored in the static list of
// plays() and runs long after the arguments here are gone. The staking controls get press() and
// the buy button gets click(); a game that needs anything else brings its own lambda, as "double"
// does.
std::function<void(TestTerminal&)> presses(QStringList names, QString buy) {
  return [names, buy](TestTerminal& t) {
    for (const QString& n : names) t.press(n);
    t.click(buy);
  };
}

// Takes the control names from the game's own table, so a renamed coin or cell needs no change
// here. The steps are the second coin, then the first cell three times, then the buy button.
Play cardWheel(const QString& prefix, const games::CardWheelTable& table) {
  const QString cell = table.cells.value(0).name;
  return {prefix, presses({table.coinNames.value(1), cell, cell, cell}, table.names.buy), table.names.claim};
}

// The data functions store an index into this list, and the tests keep references to its entries,
// so it is built once and stays unchanged. Index 0 is also the game whose lobby is drawn to a file
// in the lost reply test.
const std::vector<Play>& plays() {
  static const std::vector<Play> all{
      {"fortune", presses({"fortune_coin_5", "fortune_bet1", "fortune_bet3"}, "fortune_bet_btn"), "fortune_claim_btn"},
      {"double",
       [](TestTerminal& t) {
         // A held press on a cell stakes a coin at the release.
         for (int i = 0; i < 2; ++i) {
           // The press stays down for 80 ms and the release is sent by hand, because the stake is
           // made at the release. Two rounds leave two coins on the cell.
           t.press("point_1");
           t.advance(80);
           testsupport::pointer(t.stage, "point_1", platform::Input::Release);
         }
         t.press("double_buy_btn");
       },
       "double_claim_btn"},
      cardWheel("joker", games::jeetoJokerTable()),
      cardWheel("ace", games::sixteenCardTable()),
      cardWheel("card52", games::fiftyTwoCardTable()),
      {"kr", presses({"kr_coin_10", "kr_betpos0"}, "kr_bet_btn"), "kr_claim_btn"},
      {"LJ", presses({"coin_10", "bet1"}, "LJ_bet_btn"), "LJ_claim_btn"},
      {"hrs", presses({"coin10", "bet1"}, "bet_btn"), "hrs_Claim_btn"},
      {"pingpong", presses({"pingpong_coin10", "pingpong_bet1"}, "pingpong_btn_bet"), "pingpong_claim_btn"},
      {"ab", presses({"ab_coin_10", "ab_andar"}, "ab_bet_btn"), "ab_claim_btn"},
  };
  return all;
}

// Null when no row has the prefix. enter() checks for that, so the tests that call row() again
// after a successful enter() use the pointer without a check.
const shell::LaunchRow* row(TestTerminal& t, const QString& prefix) {
  for (const shell::LaunchRow& r : shell::launchers(*t.host).table())
    if (r.prefix == prefix) return &r;
  return nullptr;
}

// A row without a positive cycle leaves the length to the start reply's game_time. The reply must
// therefore carry that key for such a game, or the cycle reads as 0.
double cycleOf(const shell::LaunchRow& r, const QJsonObject& start) {
  return r.cycle > 0 ? r.cycle : start.value("game_time").toDouble();
}

// The reply tells the time elapsed, not the time left, under a key that differs by game. With a
// cycle of 180 and 14 seconds left, the elapsed value written is 166. The credit of 5000 is what
// the paid claim's balance of 5050 builds on.
QJsonObject startReply(const shell::LaunchRow& r, int left) {
  QJsonObject start = testsupport::startReply(r.prefix);
  start["credit"] = 5000;
  start[r.elapsedKey] = cycleOf(r, start) - left;
  return start;
}

QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

// Fills the limit lists, where each position holds the same limit, so it doesn't matter which one
// a game reads for the staked cell.
QJsonArray same(int n, double v) {
  QJsonArray a;
  for (int i = 0; i < n; ++i) a.append(v);
  return a;
}

// One answer for the bet and one for the result that every game reads: the keys of all of them.
QString accepted(const QString& id) {
  return json({{"status", true},
               {"unique_id", id},
               {"max_limit", same(100, 5000)},
               {"andar_limit", same(10, 5000)},
               {"bahar_limit", same(10, 5000)},
               {"double_limit", same(100, 5000)}});
}

// One object serves the games together, and keys a game doesn't know are simply extra. Where two
// games need different shapes under the same key, the branches below replace the value: winNumber
// and history for joker, times for hrs.
QString result(const QString& prefix) {
  // Three entries, to pair one to one with the three draws in the history, bonus, card and side
  // lists.
  const QJsonArray times{"10:30", "10:32", "10:34"};
  QJsonObject o{{"status", true},
                {"credit", 5000},
                {"winNumber", 1},
                {"winAmount", 0},
                {"won", 0},
                {"bonus", 1},
                {"double_bonus", 1},
                {"game_play", 4322},
                {"next_draw", "2026-12-27 21:08:09"},
                {"max_limit", same(100, 5000)},
                {"andar_limit", same(10, 5000)},
                {"bahar_limit", same(10, 5000)},
                {"double_limit", same(100, 5000)},
                {"history", QJsonArray{1, 3, 4}},
                {"history_time", times},
                {"history_bonus", QJsonArray{1, 1, 1}},
                {"times", times},
                {"time_history", times},
                {"bonus_history", QJsonArray{1, 1, 1}},
                {"fortune_history_time", times},
                {"fortune_history_bonus", QJsonArray{1, 1, 1}},
                {"double_history", QJsonArray{1, 12, 44}},
                {"double_history_andar", QJsonArray{0, 1, 4}},
                {"double_history_bahar", QJsonArray{1, 2, 4}},
                {"history_cards", QJsonArray{1, 14, 3}},
                {"history_sides", QJsonArray{0, 1, 0}},
                {"shuffled_cards", QJsonArray{2, 14}}};
  if (prefix == "joker") {
    // Jeeto Joker's results are card codes, its history a list of draws.
    o["winNumber"] = 11;
    // The first draw carries 11, the same code as winNumber above. This list has two draws, each
    // with its own time and bonus, so it doesn't use the separate time and bonus lists.
    o["history"] = QJsonArray{QJsonObject{{"win_no", 11}, {"draw_time", "10:30"}, {"bonus", 1}},
                              QJsonObject{{"win_no", 23}, {"draw_time", "10:32"}, {"bonus", 1}}};
  } else if (prefix == "hrs") {
    // The race: each horse's place after each of its five legs, and the legs' times.
    QJsonArray pos, legTimes;
    // Twelve horses with five places each. Only the first leg tells them apart, from 100 for horse
    // 0 to 111 for horse 11; after that they share 300, 500, 700 and 900.
    for (int h = 0; h < 12; ++h) {
      pos.append(QJsonArray{100 + h, 300, 500, 700, 900});
      legTimes.append(QJsonArray{1, 1, 1, 1, 1});
    }
    o["pos"] = pos;
    o["times"] = legTimes;
  }
  return json(o);
}

// Enters the game from the lobby with `left` seconds of the period left.
bool enter(TestTerminal& t, const Play& p, int left = 90) {
  // The start reply is handed straight to the game's entry instead of answering a request, and
  // before the screen is shown, so the screen opens on a game that already has its credit and
  // clock. A missing row, a missing entry or a refused reply gives false.
  const shell::LaunchRow* r = row(t, p.prefix);
  if (!r) return false;
  t.host->show(screens::lobby);
  const QJsonObject start = startReply(*r, left);
  const shell::GameEntry* e = t.host->gameById(r->gameId);
  if (!e || !e->takeStartReply(start)) return false;
  t.host->show(r->screen);
  // Half a second for the screen to open before the first press.
  t.advance(500);
  return true;
}

// Enters the game as above and sends a ticket.
bool enterAndBuy(TestTerminal& t, const Play& p, int left = 90) {
  if (!enter(t, p, left)) return false;
  // Comparing with the index from before the purchase proves that a new bet went out, rather than
  // finding an older one.
  const int before = t.lastRequest("bet");
  p.stakeAndBuy(t);
  return t.lastRequest("bet") > before;
}

// The texts shown on the stage that hold `message`.
QList<platform::Node*> textsShowing(TestTerminal& t, const QString& message) {
  // The walk calls itself, so it needs a named std::function; capturing by reference is fine
  // because it doesn't outlive this call. The text must equal the message as a whole, not just
  // contain it. Without a root node the list stays empty, which the caller reports as the message
  // not being shown.
  QList<platform::Node*> out;
  std::function<void(platform::Node*)> walk = [&](platform::Node* n) {
    if (n->hasText() && n->isVisible() && n->text() == message) out << n;
    for (platform::Node* c : n->children()) walk(c);
  };
  if (platform::Node* root = t.stage.screenControl().node()) walk(root);
  return out;
}

}  // namespace

// Each test builds its own TestTerminal for every data row, so requests, credit and texts don't
// carry over from one game to the next.
class TestEveryGameTickets : public QObject {
  Q_OBJECT
 private slots:
  void lostBetReplyIsToldInTheLobby_data();
  void lostBetReplyIsToldInTheLobby();
  void acceptedIdStaysUntilTheDrawEnds_data();
  void acceptedIdStaysUntilTheDrawEnds();
  void ticketUnderWayShows_data();
  void ticketUnderWayShows();
  void claimEndsInItsColour_data();
  void claimEndsInItsColour();
};

void TestEveryGameTickets::lostBetReplyIsToldInTheLobby_data() {
  QTest::addColumn<int>("game");
  QTest::addColumn<QString>("outcome");  // of the bet request
  QTest::addColumn<bool>("leftFirst");   // the player was back in the lobby before it came
  // True only where the connection failed and no reply came at all. A refusal, an unreadable body
  // or a missing id is still a reply, so those rows expect some other line.
  QTest::addColumn<bool>("told");
  for (int i = 0; i < int(plays().size()); ++i) {
    const QString g = plays()[i].prefix;
    QTest::newRow(qPrintable(g + " transport error")) << i << "fail" << false << true;
    QTest::newRow(qPrintable(g + " refused connection")) << i << "refuse" << false << true;
    QTest::newRow(qPrintable(g + " transport error in the lobby")) << i << "fail" << true << true;
    QTest::newRow(qPrintable(g + " ticket refused")) << i << "false" << false << false;
    QTest::newRow(qPrintable(g + " unreadable reply")) << i << "garbage" << false << false;
    QTest::newRow(qPrintable(g + " accepted without an id")) << i << "no id" << false << false;
  }
}

void TestEveryGameTickets::lostBetReplyIsToldInTheLobby() {
  QFETCH(int, game);
  QFETCH(QString, outcome);
  QFETCH(bool, leftFirst);
  QFETCH(bool, told);
  TestTerminal t;
  QVERIFY(enterAndBuy(t, plays()[game]));
  // The index is kept because the lobby sends requests of its own; the outcome below must reach
  // the bet and not whichever request is latest by then.
  const int bet = t.lastRequest("bet");
  if (leftFirst) t.host->show(screens::lobby);
  // Counted after the early return to the lobby and before the bet's outcome, so that a credit
  // request above this number can only follow from the outcome.
  const int credits = t.http.indexesOf("credit").size();
  if (outcome == "fail")
    QVERIFY(t.http.fail(QStringLiteral("Connection closed"), bet));
  else if (outcome == "refuse")
    QVERIFY(t.http.refuse(QStringLiteral("Refused"), bet));
  else if (outcome == "false")
    QVERIFY(t.http.answer(R"({"status":false,"msg":"Draw closed"})", bet));
  else if (outcome == "no id")
    QVERIFY(t.http.answer(R"({"status":true})", bet));
  else
    QVERIFY(t.http.answer("<html>", bet));
  // Holds for every outcome, the refused ticket included: each one closes the game.
  QCOMPARE(t.host->shown(), screens::lobby);
  const QString shots = qEnvironmentVariable("EVERY_GAME_SCREENS");
  // Two rows of the first game meet this condition, the transport error and the refused
  // connection. They write the same file, so the later one remains.
  if (!shots.isEmpty() && told && !leftFirst && game == 0 && QDir().mkpath(shots))
    QVERIFY(t.stage.renderToFile(shots + QStringLiteral("/lobby-lost-ticket-reply.png")));
  const QString line = t.find("error_txt").text();
  if (told)
    QCOMPARE(line, shell::lostTicketReplyText());
  else
    QVERIFY(line != shell::lostTicketReplyText());
  // The lobby the game closed to asks for the server's balance.
  if (!leftFirst) QVERIFY(t.http.indexesOf("credit").size() > credits);
}

void TestEveryGameTickets::acceptedIdStaysUntilTheDrawEnds_data() {
  QTest::addColumn<int>("game");
  for (int i = 0; i < int(plays().size()); ++i) QTest::newRow(qPrintable(plays()[i].prefix)) << i;
}

void TestEveryGameTickets::acceptedIdStaysUntilTheDrawEnds() {
  QFETCH(int, game);
  const Play& p = plays()[game];
  TestTerminal t;
  // Long enough for betting to be open at the purchase, short enough to step through to the draw
  // second by second.
  const int left = 14;
  QVERIFY(enterAndBuy(t, p, left));
  const QString screen = t.host->shown();
  const QString id = QStringLiteral("1180004242");
  QVERIFY(t.answerLast("bet", accepted(id)));
  QCOMPARE(t.host->shown(), screen);
  const QString line = games::ticketLineText(id);
  // Finds the control anew at each call and wants both the exact text and visibility, so a line
  // that is hidden but still filled doesn't pass.
  auto shows = [&] { return t.find(games::kTicketLine).text() == line && t.find(games::kTicketLine).visible(); };
  QVERIFY(shows());
  const QString shots = qEnvironmentVariable("EVERY_GAME_SCREENS");
  if (!shots.isEmpty()) QDir().mkpath(shots);
  // Through the close of betting, its status texts and the result, to the end of the period.
  int answered = -1;
  // Fourteen steps of one second, on top of the half second spent in enter(), carry the test to
  // the end of the period. The line is checked before the result is answered in each step, so a
  // text that overwrites it is caught within a second.
  for (int s = 1; s <= left; ++s) {
    t.advance(1000);
    QVERIFY2(shows(), qPrintable(QStringLiteral("%1 s after the ticket, on %2: \"%3\"")
                                     .arg(s)
                                     .arg(t.host->shown(), t.find(games::kTicketLine).text())));
    // With 14 seconds this is step 6, when eight steps are still to come.
    if (!shots.isEmpty() && s == left - 8)
      QVERIFY(t.stage.renderToFile(shots + QLatin1Char('/') + p.prefix + QStringLiteral("-ticket-id.png")));
    const int asked = t.lastRequest("win");
    // Answers each result request once: the index must be newer than the last one answered, and
    // the request still open. A game that asks again gets a second answer.
    if (asked > answered && !t.http.requests()[asked].done) {
      QVERIFY(t.http.answer(result(p.prefix), asked));
      answered = asked;
    }
  }
  // Still -1 if the game never asked for a result, in which case the steps above would have shown
  // nothing about the draw.
  QVERIFY(answered >= 0);
  // The draw's show runs; once it has ended (a restart answered where the game asks one), the
  // line is empty on the game's screen.
  bool gone = false;
  const shell::LaunchRow* r = row(t, p.prefix);
  // Allows up to 90 seconds for the show and stops at the first second with an empty line. The
  // screen is compared every time, so leaving the game can't pass for a cleared line.
  for (int s = 0; s < 90 && !gone; ++s) {
    t.advance(1000);
    const int start = t.lastRequest("start");
    // The restart is answered as a period one second old: for a cycle of 180, 179 seconds are left
    // and the elapsed value is 1.
    if (start >= 0 && !t.http.requests()[start].done)
      QVERIFY(t.http.answer(json(startReply(*r, int(cycleOf(*r, testsupport::startReply(r->prefix))) - 1)), start));
    QCOMPARE(t.host->shown(), screen);
    gone = t.find(games::kTicketLine).text().isEmpty();
  }
  QVERIFY(gone);
}

void TestEveryGameTickets::ticketUnderWayShows_data() {
  QTest::addColumn<int>("game");
  // An empty reply marks the row that buys a second ticket; the test fills it in on the way.
  QTest::addColumn<QString>("reply");
  for (int i = 0; i < int(plays().size()); ++i) {
    QTest::newRow(qPrintable(plays()[i].prefix + " accepted")) << i << accepted(QStringLiteral("1180004243"));
    QTest::newRow(qPrintable(plays()[i].prefix + " a second ticket")) << i << QString();
  }
}

void TestEveryGameTickets::ticketUnderWayShows() {
  QFETCH(int, game);
  QFETCH(QString, reply);
  const Play& p = plays()[game];
  TestTerminal t;
  QVERIFY(enterAndBuy(t, p));
  const QString screen = t.host->shown();
  // The mark must be playing as well as visible, so a frozen one doesn't count as a ticket under
  // way.
  auto sending = [&] {
    const platform::Control mark = t.find(shell::kit::kTicketSending);
    return mark.visible() && mark.playing();
  };
  QVERIFY2(sending(), "the ticket is under way");
  // The id line is dimmed while the bet is out; the end of the test wants it back at exactly 1.
  QVERIFY(t.find(games::kTicketLine).alpha() < 1);
  const QString shots = qEnvironmentVariable("EVERY_GAME_SCREENS");
  if (!shots.isEmpty() && !reply.isEmpty() && QDir().mkpath(shots))
    QVERIFY(t.stage.renderToFile(shots + QLatin1Char('/') + p.prefix + QStringLiteral("-ticket-under-way.png")));
  // Time alone must not end the mark, since no reply has been given yet.
  t.advance(400);
  QVERIFY2(sending(), "it shows until its reply");
  if (reply.isEmpty()) {
    // The first ticket's id stays on the line while the next one is under way.
    QVERIFY(t.answerLast("bet", accepted(QStringLiteral("1180004244"))));
    QVERIFY(!sending());
    const int before = t.lastRequest("bet");
    p.stakeAndBuy(t);
    QVERIFY(t.lastRequest("bet") > before);
    QVERIFY2(sending(), "the second ticket is under way");
    QCOMPARE(t.find(games::kTicketLine).text(), games::ticketLineText(QStringLiteral("1180004244")));
    // Gives the second ticket its own id and falls through to the shared ending, which answers
    // whichever bet is latest.
    reply = accepted(QStringLiteral("1180004245"));
  }
  QVERIFY(t.answerLast("bet", reply));
  QCOMPARE(t.host->shown(), screen);
  QVERIFY2(!sending(), "the reply ends it");
  QCOMPARE(t.find(games::kTicketLine).alpha(), 1.0);
}

void TestEveryGameTickets::claimEndsInItsColour_data() {
  QTest::addColumn<int>("game");
  QTest::addColumn<bool>("paid");
  for (int i = 0; i < int(plays().size()); ++i) {
    QTest::newRow(qPrintable(plays()[i].prefix + " paid")) << i << true;
    QTest::newRow(qPrintable(plays()[i].prefix + " refused")) << i << false;
  }
}

void TestEveryGameTickets::claimEndsInItsColour() {
  QFETCH(int, game);
  QFETCH(bool, paid);
  const Play& p = plays()[game];
  TestTerminal t;
  QVERIFY(enter(t, p));
  const shell::LaunchRow* r = row(t, p.prefix);
  // For ab the claim field is named here; the other games take it from their launcher row.
  const QString field = p.prefix == "ab" ? QStringLiteral("ab_Claim_txt") : r->claimField;
  QVERIFY(t.type(field, QStringLiteral("1180004246")));
  t.click(p.claim);
  // The terminal is new and nothing was claimed before, so any take request found comes from this
  // click.
  const int take = t.lastRequest("take");
  QVERIFY2(take >= 0, "the claim is sent");
  // The win appears under two keys and the new balance under two more, so one reply serves all the
  // games: 5000 at the start plus 50 won makes 5050.
  const QString reply = paid ? json({{"status", true},
                                     {"total_won", 50},
                                     {"won", 50},
                                     {"balance", 5050},
                                     {"credit", 5050},
                                     {"game_play", 4322},
                                     {"msg", "Ticket claimed"}})
                             : json({{"status", false}, {"msg", "Ticket already claimed"}});
  QVERIFY(t.http.answer(reply, take));
  // A refusal shows the server's own msg. A paid claim doesn't: its msg is "Ticket claimed", while
  // the screen shows the game's own wording, with the 50 won in it except for ab.
  const QString message = !paid ? QStringLiteral("Ticket already claimed")
                          : p.prefix == "ab" ? QStringLiteral("Win Added Successfully")
                                             : QStringLiteral("Win points : 50");
  const QList<platform::Node*> shown = textsShowing(t, message);
  QVERIFY2(!shown.isEmpty(), qPrintable(message + " is shown"));
  const QColor colour =
      shell::kit::claimResultColour(paid ? shell::kit::ClaimResult::Paid : shell::kit::ClaimResult::Refused);
  for (platform::Node* n : shown) QCOMPARE(n->textColor(), colour);
  // The next message written there takes the text's own colour again.
  for (platform::Node* n : shown) {
    // The text is set on the node directly, without going through the game, so the result's colour
    // has to give way by the change of text alone.
    n->setText(QStringLiteral("Place your bets"));
    QVERIFY(n->textColor() != colour);
  }
}

QTEST_MAIN(TestEveryGameTickets)
#include "tst_every_game_tickets.moc"
