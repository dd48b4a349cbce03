// The twelve-position boards, one suite over their table of differences: every case names the
// games it runs for.
#include "games/twelve_boards/ping_pong/ping_pong.h"
#include "games/twelve_boards/titli_sorat/titli_sorat.h"
#include "shell/host/screens.h"
#include "tests/support/terminal/every_game.h"
#include "tests/support/terminal/test_terminal.h"

#include <QDir>
#include <QJsonDocument>
#include <QtTest>

using testsupport::TestTerminal;
namespace screens = shell::screens;

namespace {

// Compact form puts no spaces or line breaks in the text, and it serves as the body of the faked
// server replies throughout the suite.
QString json(const QJsonObject& o) { return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)); }

// Gives n equal entries, so limits(20) is a list of twelve 20s, one for each board position. Tests
// that need a list which does not read build their own array instead.
QJsonArray limits(double each, int n = 12) {
  QJsonArray a;
  for (int i = 0; i < n; ++i) a.append(each);
  return a;
}

// What differs between the two games as the tests see it.
struct Game {
  // Both games fill this struct by position, and these names are all strings, so two swapped
  // entries still compile. A new field must go in at the same place here, in titli() and in
  // pingpong(). position and coin hold a %1 for the number; text is the child control under a
  // position that shows its stake.
  QString id, screen, elapsedKey, position, text, coin, strip, popup, balance, total, buy, claimField, claimButton;
  QString printToggle, claimToggle, clock, doubleButton, clearButton, repeatButton;
  // Seconds in one draw period. Tests enter with the seconds already gone, so 11 seconds left
  // means passing period - 11: 109 for Titli Sorat, 169 for Ping Pong.
  int period = 0;
  int bigCoin = 0;  // a coin both games have
  // Keys of the lists in the start reply. A result reply names its main list "history" in both
  // games, so for Ping Pong historyKey fits the start reply alone.
  QString historyKey, timesKey, bonusKey;
};

// Titli Sorat runs a 120 second period, and its start reply gives the elapsed seconds under
// "time".
Game titli() {
  return {"100",
          "LJ",
          "time",
          "bet%1",
          "bet",
          "coin_%1",
          "LJ_msg_box",
          "LJ_msg",
          "Balance_txt",
          "total_bet_txt",
          "LJ_bet_btn",
          "claim_txt",
          "LJ_claim_btn",
          "LJ_print_enable_btn",
          "LJ_autoclaim_enable_btn",
          "LJ_time_txt",
          "LJ_double_btn",
          "LJ_clear_btn",
          "LJ_repeat_btn",
          120,
          10,
          "history",
          "fortune_history_time",
          "fortune_history_bonus"};
}

// Ping Pong runs a 180 second period and gives its elapsed seconds under "fortune_time". Its times
// and bonus lists keep the same keys in the start reply and the result.
Game pingpong() {
  return {"205",
          "pingpong",
          "fortune_time",
          "pingpong_bet%1",
          "bet_txt",
          "pingpong_coin%1",
          "pingpong_msg",
          "ping_msg",
          "pingpong_balance_txt",
          "pingpong_total_bet_txt",
          "pingpong_btn_bet",
          "pingpong_claim_txt",
          "pingpong_claim_btn",
          "pingpong_print_enable_btn",
          "pingpong_claim_enable_btn",
          "pingpong_time_txt",
          "pingpong_btn_double",
          "pingpong_btn_clear",
          "pingpong_btn_repeat",
          180,
          10,
          "fortune_history",
          "time_history",
          "bonus_history"};
}

// Any id other than "100" yields Ping Pong, so a mistyped id in a data row would quietly test that
// game.
Game game(const QString& id) { return id == "100" ? titli() : pingpong(); }

// Hands the game a start reply as if the server had sent it, then shows its screen. The elapsed
// argument counts seconds gone, not left. The history holds two draws, 4 and 11, so the first two
// cells of the strip are filled. Returns false when the game is not found or does not take the
// reply, which is why callers wrap it in QVERIFY.
bool enter(TestTerminal& t, const Game& g, int elapsed, double credit = 1000, QJsonArray lim = limits(5000)) {
  const QJsonObject reply{{"status", true},
                          {"credit", credit},
                          {"win_position", 4},
                          {g.historyKey, QJsonArray{4, 11}},
                          {g.timesKey, QJsonArray{"13:05", "00:02"}},
                          {g.bonusKey, QJsonArray{1, 2}},
                          {"max_limit", lim},
                          {"game_play", 7},
                          {"next_draw", "2024-05-01 13:08:00"},
                          {g.elapsedKey, elapsed}};
  // The reply must be taken before the screen is shown, since the entry draws its balance, history
  // and clock from it.
  const auto* e = t.host->gameById(g.id);
  if (!e || !e->takeStartReply(reply)) return false;
  t.host->show(g.screen);
  return true;
}

// Builds a result the way each game's server words it. The credit is the balance after the draw
// and is not worked out from the win, so a caller must pass figures that agree: a balance of 990
// after the stake and a win of 180 go with a credit of 1170. The drawn number also heads the
// history list.
QString resultReply(const Game& g, int number, double win, double credit, double bonus = 1) {
  QJsonObject o{{"status", true},
                {"credit", credit},
                {"winNumber", number},
                {"game_play", 8},
                {"next_draw", "2024-05-01 13:11:00"},
                {"max_limit", limits(5000)},
                {"history", QJsonArray{number, 4, 11}},
                {g.id == "100" ? "fortune_history_time" : "time_history", QJsonArray{"13:08", "13:05", "00:02"}},
                {g.id == "100" ? "fortune_history_bonus" : "bonus_history", QJsonArray{bonus, 1, 2}}};
  // The win travels as "won" for Titli Sorat and as "winAmount" for Ping Pong. The drawn bonus has
  // a field of its own for Titli Sorat; Ping Pong gets it just as the first entry of its bonus
  // list.
  o.insert(g.id == "100" ? "won" : "winAmount", win);
  if (g.id == "100") o.insert("bonus", bonus);
  return json(o);
}

// The stakes in this reply are fixed: 5, 10 and 20 on positions 0, 4 and 11, which add up to the
// 35 in total_bet. They do not follow what a test has staked, so a test can tell whether a value
// came from the reply or from the board.
QString accepted(const QString& id = "100000042") {
  return json({{"status", true},
               {"unique_id", id},
               {"max_limit", limits(5000)},
               {"play_details", QJsonArray{5, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 20}},
               {"draw_time", "2024-05-01 13:08:00"},
               {"bet_time", "2024-05-01 13:06:10"},
               {"total_bet", "35"}});
}

QString text(TestTerminal& t, const QString& name) { return t.find(name).text(); }
QString pos(const Game& g, int i) { return g.position.arg(i); }
// Joins position and child into a dotted path: position 4 is "bet4.bet" in Titli Sorat and
// "pingpong_bet4.bet_txt" in Ping Pong. An unstaked position reads as an empty string, not as "0".
QString stakeText(TestTerminal& t, const Game& g, int i) { return text(t, pos(g, i) + "." + g.text); }

}  // namespace

// Slots with a matching _data function run once per row, the others once. No terminal is shared
// between tests, so a case starts with a fresh balance, board and request log. Time passes through
// advance(), in milliseconds.
class TestTwelveBoards : public QObject {
  Q_OBJECT
 private slots:
  void entry_data();
  void entry();
  void stakeRefusals_data();
  void stakeRefusals();
  void groupBets_data();
  void groupBets();
  void rightPress_data();
  void rightPress();
  void doubleBoard_data();
  void doubleBoard();
  void repeat_data();
  void repeat();
  void minimumTicket_data();
  void minimumTicket();
  void ticketReplies_data();
  void ticketReplies();
  void printedTicket_data();
  void printedTicket();
  void claims_data();
  void claims();
  void resultWhileTicketInFlight_data();
  void resultWhileTicketInFlight();
  void scanButtonFillsTheClaimField_data();
  void scanButtonFillsTheClaimField();
  void resync_data();
  void resync();
  void resultPolicy_data();
  void resultPolicy();
  void unreadableResult_data();
  void unreadableResult();
  void historyNeverEndsTheGame_data();
  void historyNeverEndsTheGame();
  void limitsStayWithoutAList_data();
  void limitsStayWithoutAList();
  void slotCycle();
  void titliSoratWholeDraw();
  void highlightRun_data();
  void highlightRun();
  void pingPongCountdownRestartsWithoutTheServer();
  void leavingDuringTheShow_data();
  void leavingDuringTheShow();
  void lateTicketReplyDuringTheShow();
  void everyControlNameExists_data();
  void everyControlNameExists();
  void everyStateDraws_data();
  void everyStateDraws();
};

// The rows sit on both sides of the marks. With 11 seconds left betting is open, at 10 it is
// closed, and at 5 the result is asked for as well, all of it already on entry.
void TestTwelveBoards::entry_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<int>("left");
  QTest::addColumn<bool>("open");
  QTest::addColumn<bool>("asked");
  for (const char* id : {"100", "205"}) {
    const int period = game(id).period;
    QTest::addRow("%s 11 left", id) << id << 11 << true << false;
    QTest::addRow("%s 10 left", id) << id << 10 << false << false;
    QTest::addRow("%s 5 left", id) << id << 5 << false << true;
    (void)period;
  }
}

// Enters at a given second and checks what the entry alone sets up, then lets one tick pass, then
// enters a second time to look at the print toggle.
void TestTwelveBoards::entry() {
  QFETCH(QString, id);
  QFETCH(int, left);
  QFETCH(bool, open);
  QFETCH(bool, asked);
  const Game g = game(id);
  TestTerminal t;
  QVERIFY(enter(t, g, g.period - left));
  QCOMPARE(t.find(pos(g, 0)).wired(platform::Input::Press, "betting"), open);
  // lastRequest gives -1 when no such request was sent, so comparing with 0 turns the index into
  // yes or no.
  QCOMPARE(t.lastRequest("win") >= 0, asked);
  QCOMPARE(text(t, g.balance), QStringLiteral("1000.00"));
  QCOMPARE(text(t, "nextDraw_time"), id == "100" ? QStringLiteral("01:08 PM") : QStringLiteral("D.T : 01:08 PM"));
  const QString cell = id == "100" ? "LJ_His_pannel.his_%1" : "pingpong_history.pingpong_his%1";
  QVERIFY(t.find(cell.arg(1)).visible());
  // Looks count from 1 and positions from 0, so the drawn 11 in the second cell shows look 12. Its
  // time "00:02" reads "12.02" on the twelve-hour clock.
  QCOMPARE(t.find(cell.arg(1)).look(), 12);
  QCOMPARE(text(t, cell.arg(1) + ".txt_time"), QStringLiteral("12.02"));
  // The start reply lists two draws, so the third cell has nothing to show and must be hidden.
  QVERIFY(!t.find(cell.arg(2)).visible());
  if (open) QCOMPARE(text(t, g.strip + ".msg"), id == "100" ? "Place your bets." : "Place Your Bets.");
  // The entry's own second fires no mark on the next tick.
  const auto before = t.http.count();
  t.advance(1000);
  // The count holds in each row: from 11 the tick reaches 10 with nothing staked, so no ticket
  // goes out, and at 5 the result was already asked for on entry.
  QCOMPARE(t.http.count(), before);
  // The toggles: Titli Sorat follows the terminal's switches, Ping Pong starts both on.
  t.state().print_enabled = false;
  // Going through the lobby makes the next enter() a new visit, which sets the toggles again from
  // the changed switch. Look 1 is off and look 2 is on.
  t.host->show(screens::lobby);
  QVERIFY(enter(t, g, 0));
  QCOMPARE(t.find(g.printToggle).look(), id == "100" ? 1 : 2);
}

// Each row gives the number of 10-point presses, the total that must remain and where the refusal
// is shown. In the row with both refusals the credit is 15 and the limit 10: after the first coin
// 5 is left, so a second would break the limit (20 over 10) and the balance (10 over 5) at once.
void TestTwelveBoards::stakeRefusals_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<double>("credit");
  QTest::addColumn<double>("limit");
  QTest::addColumn<int>("presses");
  QTest::addColumn<QString>("total");
  QTest::addColumn<QString>("where");  // strip, popup or nothing
  QTest::addColumn<QString>("message");
  for (const char* id : {"100", "205"}) {
    const bool ts = QString(id) == "100";
    QTest::addRow("%s to the limit", id) << id << 1000.0 << 20.0 << 2 << "20"
                                         << ""
                                         << "";
    QTest::addRow("%s past the limit", id) << id << 1000.0 << 20.0 << 3 << "20"
                                           << "popup"
                                           << "Draw limit reached.";
    // Both refusals at once: Titli Sorat names the limit, Ping Pong the balance.
    QTest::addRow("%s limit and balance", id) << id << 15.0 << 10.0 << 2 << "10" << (ts ? "popup" : "strip")
                                              << (ts ? "Draw limit reached." : "Top Up Your Account");
    QTest::addRow("%s balance", id) << id << 15.0 << 100.0 << 2 << "10"
                                    << "strip" << (ts ? "Please top-up your account" : "Top Up Your Account");
    QTest::addRow("%s balance exactly", id) << id << 10.0 << 100.0 << 1 << "10"
                                            << ""
                                            << "";
    QTest::addRow("%s table limit", id) << id << 200000.0 << 200000.0 << 10001 << "100000"
                                        << "popup"
                                        << "Maximum allowed = 100000";
  }
}

// Presses one coin repeatedly and checks that a refused press leaves the total as it was and
// speaks in one place, the strip or the pop-up.
void TestTwelveBoards::stakeRefusals() {
  QFETCH(QString, id);
  QFETCH(double, credit);
  QFETCH(double, limit);
  QFETCH(int, presses);
  QFETCH(QString, total);
  QFETCH(QString, where);
  QFETCH(QString, message);
  const Game g = game(id);
  TestTerminal t;
  QVERIFY(enter(t, g, 0, credit, limits(limit)));
  QVERIFY(t.click(g.coin.arg(10)));
  QCOMPARE(t.find(g.coin.arg(10)).look(), 2);
  // The entry puts its own message on the strip, so it is hidden here; if it is visible
  // afterwards, a press has shown it.
  t.find(g.strip).setVisible(false);
  // Integer division keeps presses 0 to 9999 on position 2, which is 10000 coins of 10, or exactly
  // 100000. Press 10000 lands on position 3 and is the one refused. The shorter rows never leave
  // position 2.
  for (int i = 0; i < presses; ++i) t.press(pos(g, 2 + i / 10000));
  // The table-limit row spreads its coins over two positions below their limits.
  QCOMPARE(text(t, g.total), total);
  // Both places are compared in every row, so a refusal that shows up in the wrong one, or in
  // both, fails as well.
  QCOMPARE(t.find(g.strip).visible(), where == "strip");
  QCOMPARE(t.find(g.popup).visible(), where == "popup");
  if (where == "strip") QCOMPARE(text(t, g.strip + ".msg"), message);
  if (where == "popup") QCOMPARE(text(t, g.popup + ".contents.txt_msg"), message);
}

// Positions count from 0, so the odd buttons begin at index 0 and the even ones at index 1. The
// last column holds a difference between the games: when the money runs out part way, Titli Sorat
// shows the strip and Ping Pong stays silent.
void TestTwelveBoards::groupBets_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QList<int>>("staked");
  QTest::addColumn<bool>("topUpShown");
  // A balance of two coins: the first two members are staked, the rest refused.
  QTest::newRow("100 even") << "100"
                            << "LJ_even_btn" << QList<int>{1, 3} << true;
  QTest::newRow("100 odd") << "100"
                           << "LJ_odd_btn" << QList<int>{0, 2} << true;
  QTest::newRow("100 upper") << "100"
                             << "LJ_upper_btn" << QList<int>{0, 1} << true;
  QTest::newRow("100 lower") << "100"
                             << "LJ_lower_btn" << QList<int>{6, 7} << true;
  QTest::newRow("205 odd") << "205"
                           << "pingpong_btn_odd" << QList<int>{0, 2} << false;
  QTest::newRow("205 even") << "205"
                            << "pingpong_btn_even" << QList<int>{1, 3} << false;
}

// With a balance of 20 and a coin of 10, a group button can pay for two of its positions. They are
// filled in ascending order, and what was placed stays even though the rest is refused.
void TestTwelveBoards::groupBets() {
  QFETCH(QString, id);
  QFETCH(QString, button);
  QFETCH(QList<int>, staked);
  QFETCH(bool, topUpShown);
  const Game g = game(id);
  TestTerminal t;
  QVERIFY(enter(t, g, 0, 20));
  t.click(g.coin.arg(10));
  t.find(g.strip).setVisible(false);
  QVERIFY(t.press(button));
  // All twelve positions are checked, so a stake on a position outside the group fails too.
  for (int i = 0; i < 12; ++i) QCOMPARE(stakeText(t, g, i), staked.contains(i) ? QStringLiteral("10") : QString());
  QCOMPARE(text(t, g.balance), QStringLiteral("0.00"));
  QCOMPARE(t.find(g.strip).visible(), topUpShown);
}

// The board is built as 5, then 10, then doubled to 30. Titli Sorat undoes one addition per right
// press: the doubling of 15, then the 10, then the 5. Ping Pong takes the whole 30 back at once.
void TestTwelveBoards::rightPress_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QStringList>("after");  // the stake after each right press
  QTest::newRow("100 last addition") << "100" << QStringList{"15", "5", ""};
  QTest::newRow("205 whole stake") << "205" << QStringList{""};
}

// Builds a stake from three additions and takes it back with right presses, checking after each
// one that the balance gains exactly what the position loses.
void TestTwelveBoards::rightPress() {
  QFETCH(QString, id);
  QFETCH(QStringList, after);
  const Game g = game(id);
  TestTerminal t;
  QVERIFY(enter(t, g, 0));
  t.click(g.coin.arg(5));
  t.press(pos(g, 4));
  t.click(g.coin.arg(10));
  t.press(pos(g, 4));
  // Doubling counts as one more addition of 15, which takes the stake to 30 and the balance to
  // 970.
  t.press(g.doubleButton);
  QCOMPARE(stakeText(t, g, 4), QStringLiteral("30"));
  QCOMPARE(text(t, g.balance), QStringLiteral("970.00"));
  double balance = 970;
  for (const QString& s : after) {
    const double before = stakeText(t, g, 4).toDouble();
    QVERIFY(t.rightPress(pos(g, 4)));
    QCOMPARE(stakeText(t, g, 4), s);
    // An empty stake text converts to 0, so the last press returns all that remained. For Titli
    // Sorat the balance runs 970, 985, 995, 1000; for Ping Pong it goes from 970 straight to 1000.
    balance += before - s.toDouble();
    QCOMPARE(text(t, g.balance), QString::number(balance, 'f', 2));
  }
  QCOMPARE(t.find(pos(g, 4)).look(), 1);
  QVERIFY(t.rightPress(pos(g, 4)));  // an empty position: nothing
  QCOMPARE(text(t, g.balance), QStringLiteral("1000.00"));
}

// The limit is 50 for every row. Two coins double from 20 to 40 and fit. With a credit of 35 just
// 15 is left after them, too little for another 20. Three coins would go from 30 to 60, past the
// limit. The look tells in Ping Pong whether the doubling took place: 5 if so, 1 if not, while
// Titli Sorat stays at 2.
void TestTwelveBoards::doubleBoard_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<double>("credit");
  QTest::addColumn<int>("stakes");  // coins of 10 on position 1
  QTest::addColumn<QString>("after");
  QTest::addColumn<QString>("where");
  QTest::addColumn<int>("look");
  for (const char* id : {"100", "205"}) {
    const bool ts = QString(id) == "100";
    QTest::addRow("%s doubles", id) << id << 1000.0 << 2 << "40"
                                    << "" << (ts ? 2 : 5);
    QTest::addRow("%s balance short", id) << id << 35.0 << 2 << "20" << (ts ? "strip" : "") << (ts ? 2 : 1);
    QTest::addRow("%s past the limit", id) << id << 1000.0 << 3 << "30"
                                           << "popup" << (ts ? 2 : 1);
  }
}

// Doubles a single staked position and checks that a refusal leaves the stake whole instead of
// raising it part of the way.
void TestTwelveBoards::doubleBoard() {
  QFETCH(QString, id);
  QFETCH(double, credit);
  QFETCH(int, stakes);
  QFETCH(QString, after);
  QFETCH(QString, where);
  QFETCH(int, look);
  const Game g = game(id);
  TestTerminal t;
  QVERIFY(enter(t, g, 0, credit, limits(50)));
  t.click(g.coin.arg(10));
  for (int i = 0; i < stakes; ++i) t.press(pos(g, 1));
  // Strip and pop-up are both cleared after the stakes are placed, so whatever is visible at the
  // end comes from the double button.
  t.find(g.strip).setVisible(false);
  t.find(g.popup).setVisible(false);
  t.press(g.doubleButton);
  QCOMPARE(stakeText(t, g, 1), after);
  QCOMPARE(t.find(pos(g, 1)).look(), look);
  QCOMPARE(t.find(g.strip).visible(), where == "strip");
  QCOMPARE(t.find(g.popup).visible(), where == "popup");
}

// Repeat places the last ticket's stakes on an empty board alone. It does nothing when a stake
// already lies there, or on a new visit, which does not remember the ticket of the one before.
void TestTwelveBoards::repeat_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("when");  // empty board / staked board / late
  QTest::addColumn<bool>("placed");
  for (const char* id : {"100", "205"}) {
    QTest::addRow("%s empty board", id) << id << "empty" << true;
    QTest::addRow("%s staked board", id) << id << "staked" << false;
    QTest::addRow("%s fresh visit", id) << id << "visit" << false;
  }
}

// Buys a ticket of 5 on position 0 and 10 on position 11, brings the board into the row's state,
// then presses repeat.
void TestTwelveBoards::repeat() {
  QFETCH(QString, id);
  QFETCH(QString, when);
  QFETCH(bool, placed);
  const Game g = game(id);
  TestTerminal t;
  QVERIFY(enter(t, g, 0));
  t.click(g.coin.arg(5));
  t.press(pos(g, 0));
  t.click(g.coin.arg(10));
  t.press(pos(g, 11));
  t.press(g.buy);
  // The reply claims 20 on position 11 while the board held 10. The repeat further down must bring
  // back 10, so it works from the stakes that were sent and not from the reply's play_details.
  QVERIFY(t.answerLast("bet", accepted()));
  QCOMPARE(text(t, g.balance), QStringLiteral("985.00"));
  if (when == "staked") t.press(pos(g, 3));
  if (when == "visit") {
    t.host->show(screens::lobby);
    // The new visit is given 985, the balance left by the ticket, so its start agrees with what
    // was spent.
    QVERIFY(enter(t, g, 10, 985));
  }
  t.click(g.repeatButton);
  QCOMPARE(stakeText(t, g, 0), placed ? QStringLiteral("5") : QString());
  QCOMPARE(stakeText(t, g, 11), placed ? QStringLiteral("10") : QString());
  if (!placed) return;
  // The repeated stakes are paid for again: 985 less 5 and 10 is 970.
  QCOMPARE(text(t, g.balance), QStringLiteral("970.00"));
  // A repeated stake is one addition: a right press takes it back whole in both games.
  t.rightPress(pos(g, 11));
  QCOMPARE(stakeText(t, g, 11), QString());
  QCOMPARE(text(t, g.balance), QStringLiteral("980.00"));
}

void TestTwelveBoards::minimumTicket_data() {
  QTest::addColumn<QString>("id");
  QTest::newRow("100") << "100";
  QTest::newRow("205") << "205";
}

// Covers the low end of buying: an empty board sends nothing and names the smallest ticket, one
// smallest coin is enough, and a second press while the first ticket awaits its reply sends
// nothing.
void TestTwelveBoards::minimumTicket() {
  QFETCH(QString, id);
  const Game g = game(id);
  TestTerminal t;
  QVERIFY(enter(t, g, 0));
  t.press(g.buy);
  QCOMPARE(t.lastRequest("bet"), -1);
  QCOMPARE(text(t, g.strip + ".msg"), id == "100" ? "Bet must be 5 or more !" : "Bet must be 2 or more !");
  // No coin has been chosen, so this stakes the one selected on entry: 5 in Titli Sorat and 2 in
  // Ping Pong, just the minimum of each.
  t.press(pos(g, 0));  // the smallest coin
  t.press(g.buy);
  const int bet = t.lastRequest("bet");
  QVERIFY(bet >= 0);
  const auto& r = t.http.requests()[bet];
  QCOMPARE(r.field("game_id"), id);
  // The stakes travel as one text holding a list of all twelve positions, zeros included, so a
  // stake's place in the list is its position.
  QCOMPARE(r.field("bet_values"),
           id == "100" ? QStringLiteral("[5,0,0,0,0,0,0,0,0,0,0,0]") : QStringLiteral("[2,0,0,0,0,0,0,0,0,0,0,0]"));
  QCOMPARE(r.field("print_stat"), QStringLiteral("2"));
  // Betting closes as soon as the ticket is sent, so the board cannot change under a ticket that
  // is still unanswered.
  QVERIFY(!t.find(pos(g, 0)).wired(platform::Input::Press, "betting"));
  t.press(g.buy);  // in flight: nothing more
  QCOMPARE(t.http.indexesOf("bet").size(), 1);
}

// Just an accepted ticket keeps the player in the game. "Expired" leads to the login screen and
// any other refusal or failure to the lobby. The status must be the boolean true: a 1 with a
// ticket id counts as a refusal.
void TestTwelveBoards::ticketReplies_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("reply");  // a reply text or "fail"
  QTest::addColumn<QString>("screen");
  for (const char* id : {"100", "205"}) {
    const QString s = game(id).screen;
    QTest::addRow("%s accepted", id) << id << accepted() << s;
    QTest::addRow("%s expired", id) << id << json({{"status", false}, {"msg", "Expired"}}) << "login";
    QTest::addRow("%s refused", id) << id << json({{"status", false}, {"msg", "Closed"}}) << "lobby";
    QTest::addRow("%s status 1", id) << id << json({{"status", 1}, {"unique_id", "7"}}) << "lobby";
    QTest::addRow("%s unreadable", id) << id << "<html>"
                                       << "lobby";
    QTest::addRow("%s transport error", id) << id << "fail"
                                            << "lobby";
  }
}

// Sends one ticket, gives it the row's answer and checks the screen it leads to. After leaving,
// the game must be silent; after acceptance, the board must be empty and open again.
void TestTwelveBoards::ticketReplies() {
  QFETCH(QString, id);
  QFETCH(QString, reply);
  QFETCH(QString, screen);
  const Game g = game(id);
  TestTerminal t;
  QVERIFY(enter(t, g, 60));
  t.click(g.coin.arg(10));
  t.press(pos(g, 1));
  t.press(g.buy);
  const int bet = t.lastRequest("bet");
  // The bet is answered by its index, since "fail" stands for a broken connection and the other
  // texts are bodies the server returns.
  QVERIFY(reply == "fail" ? t.http.fail("down", bet) : t.http.answer(reply, bet));
  QCOMPARE(t.host->shown(), screen);
  if (screen != g.screen) {
    // Everything of the game stopped: nothing more is asked.
    const auto before = t.http.count();
    // 200 seconds is longer than a full period of either game, so a countdown still running would
    // pass its marks and send a request.
    t.advance(200000);
    QCOMPARE(t.http.count(), before);
    return;
  }
  QCOMPARE(text(t, g.strip + ".msg"), (id == "100" ? QStringLiteral("Your Bet has been Accepted and id is : ")
                                                   : QStringLiteral("Bet Accepted with ID: ")) +
                                          "100000042");
  QCOMPARE(stakeText(t, g, 1), QString());
  // The accepted reply carries no credit. The 10 was taken off when the coin was placed, and
  // clearing the board after the purchase must not give it back.
  QCOMPARE(text(t, g.balance), QStringLiteral("990.00"));
  QVERIFY(t.find(pos(g, 1)).wired(platform::Input::Press, "betting"));
}

void TestTwelveBoards::printedTicket_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QJsonValue>("limits");  // the accepted reply's max_limit
  for (const char* id : {"100", "205"}) {
    QTest::addRow("%s", id) << id << QJsonValue(limits(5000));
    // The ticket is bought: limits that do not read never keep it from the printer.
    QTest::addRow("%s, a limit not a number", id) << id << QJsonValue(QJsonArray{5000, "many"});
  }
}

// Checks the text sent to the printer for an accepted ticket, and that switching the print toggle
// off keeps the next ticket from it.
void TestTwelveBoards::printedTicket() {
  QFETCH(QString, id);
  // This local hides the limits() helper for the rest of the test, so a list cannot be built with
  // it here.
  QFETCH(QJsonValue, limits);
  const Game g = game(id);
  TestTerminal t;
  t.state().printName = "demo";
  QVERIFY(enter(t, g, 0));
  // The board holds one smallest coin, while the expected print shows 5, 10 and 20 with a total of
  // 35. The printed ticket is therefore made from the server's reply, not from the board.
  t.press(pos(g, 0));
  t.press(g.buy);
  QJsonObject reply = QJsonDocument::fromJson(accepted().toUtf8()).object();
  reply["max_limit"] = limits;
  QVERIFY(t.answerLast("bet", json(reply)));
  QCOMPARE(t.host->shown(), g.screen);
  const auto prints = t.http.indexesOf("/print");
  QCOMPARE(prints.size(), 1);
  const QJsonObject body = t.http.requests()[prints[0]].jsonDocument().object();
  const QString code = id == "100" ? "TS" : "PP";
  // Unstaked positions are left out and the staked ones fill two pairs to a line: positions 0 and
  // 4 share the first, and position 11 stands alone on the second, padded to full width. The
  // spaces are part of the comparison.
  QCOMPARE(body.value("content").toString(), QStringLiteral("For Amusement Only\ndemo\nGN  : %1\nDT  : 2024-05-01 "
                                                            "13:08:00\nTT  : 2024-05-01 13:06:10\nTP  : 35\n"
                                                            "I         P        I         P\n"
                                                            "*         5        /        10\n"
                                                            "=**      20                   \n")
                                                 .arg(code));
  QCOMPARE(body.value("code").toString(), QStringLiteral("100000042"));
  // Print off: the next ticket is not printed.
  t.press(g.printToggle);
  // A new stake is needed because accepting the first ticket cleared the board, and an empty board
  // sends no ticket at all.
  t.press(pos(g, 0));
  t.press(g.buy);
  QVERIFY(t.answerLast("bet", accepted("100000043")));
  QCOMPARE(t.http.indexesOf("/print").size(), 1);
}

// The balance after a paid claim arrives as "credit" in Titli Sorat and as "balance" in Ping Pong.
// The server says 1000, and with 20 still staked on the board the player must see 980.
void TestTwelveBoards::claims_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("reply");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("balance");
  for (const char* id : {"100", "205"}) {
    const QString key = QString(id) == "100" ? "credit" : "balance";
    // 20 points lie on the board: the server's amount knows nothing of them.
    QTest::addRow("%s paid", id) << id << json({{"status", true}, {"total_won", 90}, {key, 1000}}) << "Win points : 90"
                                 << "980.00";
    QTest::addRow("%s refused", id) << id << json({{"status", false}, {"msg", "Ticket already claimed"}})
                                    << "Ticket already claimed"
                                    << "980.00";
    QTest::addRow("%s unreadable", id) << id << "{"
                                       << ""
                                       << "";
  }
}

// Tries a claim with no ticket id first, then a real one, and follows the reply into the strip,
// the pop-up and the balance.
void TestTwelveBoards::claims() {
  QFETCH(QString, id);
  QFETCH(QString, reply);
  QFETCH(QString, shown);
  QFETCH(QString, balance);
  const Game g = game(id);
  TestTerminal t;
  QVERIFY(enter(t, g, 0));
  t.click(g.coin.arg(10));
  t.press(pos(g, 0));
  t.press(pos(g, 1));
  t.press(g.claimButton);
  QCOMPARE(text(t, g.strip + ".msg"), QStringLiteral("Specify your ticket id"));
  QCOMPARE(t.lastRequest("take"), -1);
  // With true as the last argument the typed id is submitted at once, so the claim goes out
  // without a press of the claim button.
  QVERIFY(t.type(g.claimField, "100000042", true));
  const int take = t.lastRequest("take");
  QVERIFY(take >= 0);
  QCOMPARE(t.http.requests()[take].field("unique_id"), QStringLiteral("100000042"));
  // The field is emptied when the claim is sent, before any reply arrives.
  QCOMPARE(text(t, g.claimField), QString());
  QVERIFY(t.http.answer(reply, take));
  // A reply that cannot be read ends the visit in the lobby, so there is no message or balance
  // left to compare.
  if (shown.isEmpty()) {
    QVERIFY(t.host->isShown(screens::lobby));
    return;
  }
  QCOMPARE(text(t, g.strip + ".msg"), shown);
  QCOMPARE(text(t, g.popup + ".contents.txt_msg"), shown);
  QCOMPARE(text(t, g.balance), balance);
  // Both show the one text: the pop-up lies over the whole strip, so it reads once.
  QVERIFY(t.find(g.strip).visible() && t.find(g.popup).visible());
  QVERIFY(t.find(g.popup).node()->sceneBoundingRect().contains(t.find(g.strip).node()->sceneBoundingRect()));
}

// The second pair of rows holds the ticket's reply back until the draw is over, when the stakes
// would otherwise be cleared from the board.
void TestTwelveBoards::resultWhileTicketInFlight_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<bool>("replyAfterTheDraw");
  QTest::newRow("100") << "100" << false;
  QTest::newRow("205") << "205" << false;
  QTest::newRow("100 reply after the draw") << "100" << true;
  QTest::newRow("205 reply after the draw") << "205" << true;
}

void TestTwelveBoards::resultWhileTicketInFlight() {
  // The ticket sent at 11 s is answered only after the result: the server's credit already
  // holds its stakes, which still lie on the board here.
  QFETCH(QString, id);
  QFETCH(bool, replyAfterTheDraw);
  const Game g = game(id);
  TestTerminal t;
  // With 12 seconds left the stake is placed, and one second later the ticket goes out, just
  // before betting closes at 10. Six more seconds bring the clock to 5, where the result is asked
  // for.
  QVERIFY(enter(t, g, g.period - 12));
  t.click(g.coin.arg(10));
  t.press(pos(g, 0));
  t.advance(1000);
  t.press(g.buy);
  const int bet = t.lastRequest("bet");
  QVERIFY(bet >= 0);
  t.advance(6000);
  QVERIFY(t.answerLast("win", resultReply(g, 5, 0, 990)));
  // The result's 990 is the starting 1000 less the ticket's 10. Taking the stakes off again would
  // show 980, and handing them back would show 1000; the checks that follow rule out both.
  QCOMPARE(t.state().game_balance, 990.0);
  if (replyAfterTheDraw) t.advance(20000);  // the draw's end gives nothing back: the stakes are the ticket's
  QCOMPARE(t.state().game_balance, 990.0);
  // The late acceptance may clear the board but must not move the balance, neither now nor over
  // the next 20 seconds.
  QVERIFY(t.http.answer(accepted(), bet));
  QCOMPARE(t.state().game_balance, 990.0);
  t.advance(20000);
  QCOMPARE(t.state().game_balance, 990.0);
}

void TestTwelveBoards::scanButtonFillsTheClaimField_data() {
  QTest::addColumn<QString>("id");
  QTest::newRow("100") << "100";
  QTest::newRow("205") << "205";
}

// Follows a scanned code from the scanner's socket into the claim field and on to the server.
void TestTwelveBoards::scanButtonFillsTheClaimField() {
  QFETCH(QString, id);
  const Game g = game(id);
  TestTerminal t;
  // The scanner is connected before the game is entered, so the camera button has an open socket
  // to send its "scan" over.
  t.scanner->scanner_connect();
  auto* socket = t.scannerSockets.last();
  socket->acceptConnection();
  QVERIFY(enter(t, g, 0));
  QVERIFY(t.press("camera_123"));
  QCOMPARE(socket->sent(), QStringList{QStringLiteral("scan")});
  socket->deliver(R"({"code":"1000000042"})");
  QCOMPARE(text(t, g.claimField), QStringLiteral("1000000042"));
  QCOMPARE(t.lastRequest("take"), -1);  // it waits for the claim button
  t.press(g.claimButton);
  QCOMPARE(t.http.requests()[t.lastRequest("take")].field("unique_id"), QStringLiteral("1000000042"));
}

// The server sends seconds gone, and the clock is read one second after the reply. In the first
// row 70 gone of 120 leaves 50, which shows as 49. In the second 50 gone would mean 70 left, yet
// the clock runs on from 60 to 59, because a reply never puts time back on it.
void TestTwelveBoards::resync_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<int>("at");       // seconds left when asked
  QTest::addColumn<int>("seconds");  // the server's seconds gone
  QTest::addColumn<QString>("clockAfter");
  QTest::addColumn<bool>("closedAndAsked");
  QTest::newRow("100 ahead") << "100" << 60 << 70 << "49" << false;
  QTest::newRow("100 behind") << "100" << 60 << 50 << "59" << false;
  QTest::newRow("100 past 10 and 5") << "100" << 30 << 117 << "02" << true;
  QTest::newRow("205 ahead") << "205" << 30 << 155 << "00 : 24" << false;
  QTest::newRow("205 level") << "205" << 30 << 150 << "00 : 29" << false;
  QTest::newRow("205 past 20, 10 and 5") << "205" << 30 << 177 << "00 : 02" << true;
}

// Lets the game ask the server for the time at a known second, answers with a chosen count and
// checks both the clock and the marks that were skipped.
void TestTwelveBoards::resync() {
  QFETCH(QString, id);
  QFETCH(int, at);
  QFETCH(int, seconds);
  QFETCH(QString, clockAfter);
  QFETCH(bool, closedAndAsked);
  const Game g = game(id);
  TestTerminal t;
  // Entering five seconds early and then advancing those five makes the clock reach the asking
  // mark by ticking, as it does in play.
  QVERIFY(enter(t, g, g.period - at - 5));
  // With printing off a staked board is sent by itself when betting closes. That is what lets the
  // check on "bet" show that the closing mark was run.
  t.find(g.printToggle).gotoLook(1);
  t.click(g.coin.arg(10));
  t.press(pos(g, 2));
  t.advance(5000);
  const int time = t.lastRequest("time");
  QVERIFY(time >= 0);
  QCOMPARE(t.http.requests()[time].field("game_id"), id);
  QVERIFY(t.answerLast("time", json({{"status", true}, {"seconds", seconds}})));
  // The marks it jumped over run at once: betting closes, the board goes out, the result is asked.
  QCOMPARE(t.lastRequest("bet") >= 0, closedAndAsked);
  QCOMPARE(t.lastRequest("win") >= 0, closedAndAsked);
  QCOMPARE(t.find(pos(g, 2)).wired(platform::Input::Press, "betting"), !closedAndAsked);
  t.advance(1000);
  QCOMPARE(text(t, g.clock), clockAfter);
  QVERIFY(t.host->isShown(g.screen));
}

// Both games give up on the fifth try but count differently. In Titli Sorat a wait is free and
// starts the failures afresh, so four, a wait and four more go on. In Ping Pong waits and failures
// use up the same five tries.
void TestTwelveBoards::resultPolicy_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("answers");  // w wait, f failure
  QTest::addColumn<bool>("left");
  QTest::newRow("100 five waits go on") << "100"
                                        << "wwwww" << false;
  QTest::newRow("100 a wait renews the tries") << "100"
                                               << "ffffwffff" << false;
  QTest::newRow("100 five failures leave") << "100"
                                           << "fffff" << true;
  QTest::newRow("205 five waits leave") << "205"
                                        << "wwwww" << true;
  QTest::newRow("205 waits and failures share") << "205"
                                                << "ffwff" << true;
  QTest::newRow("205 four then the result") << "205"
                                            << "ffww" << false;
}

// Feeds the row's answers to the result request one by one, then checks whether the game has left.
void TestTwelveBoards::resultPolicy() {
  QFETCH(QString, id);
  QFETCH(QString, answers);
  QFETCH(bool, left);
  const Game g = game(id);
  TestTerminal t;
  QVERIFY(enter(t, g, g.period - 5));  // asked at once
  for (QChar a : answers) {
    // Checked before each answer, so a game that gives up on the fourth try fails here even if the
    // row expects it to leave on the fifth.
    QVERIFY(t.host->isShown(g.screen));
    if (a == 'w') {
      // After a wait the game asks again a second later, which is why a full 1000 ms passes before
      // the next answer. After a failure no time is advanced, so the next request must already be
      // out.
      QVERIFY(t.answerLast("win", json({{"status", "wait"}})));
      t.advance(999);
      QVERIFY(t.http.indexesOf("win").size() >= 1);
      t.advance(1);
    } else {
      QVERIFY(t.http.fail("down", t.lastRequest("win")));
    }
  }
  QCOMPARE(t.host->isShown(screens::lobby), left);
  // A game that stayed must still have a request open, and the result must be able to answer it.
  if (!left) QVERIFY(t.answerLast("win", resultReply(g, 1, 0, 990)));
}

// Positions run from 0 to 11, so 12 and -1 lie just outside at either end, and 2.5 is a number
// that names no position.
void TestTwelveBoards::unreadableResult_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("change");
  for (const char* id : {"100", "205"}) {
    QTest::addRow("%s position 12", id) << id << "winNumber=12";
    QTest::addRow("%s position -1", id) << id << "winNumber=-1";
    QTest::addRow("%s position 2.5", id) << id << "winNumber=2.5";
    QTest::addRow("%s status false", id) << id << "status=false";
  }
}

// Damages one field of an otherwise good result and expects the game to end in the lobby, since it
// has no draw it could show.
void TestTwelveBoards::unreadableResult() {
  QFETCH(QString, id);
  QFETCH(QString, change);
  const Game g = game(id);
  TestTerminal t;
  QVERIFY(enter(t, g, g.period - 5));
  QJsonObject r = QJsonDocument::fromJson(resultReply(g, 3, 0, 1000).toUtf8()).object();
  const QString key = change.section('=', 0, 0);
  // A JSON document needs an array or an object at its root, so the bare value is wrapped in
  // brackets to be parsed and then taken out again. This keeps its type: 2.5 stays a number and
  // false a boolean.
  const QJsonValue v = QJsonDocument::fromJson(("[" + change.section('=', 1) + "]").toUtf8()).array().at(0);
  r.insert(key == "times" ? (id == "100" ? "fortune_history_time" : "time_history") : key, v);
  QVERIFY(t.answerLast("win", json(r)));
  QVERIFY(t.host->isShown(screens::lobby));
}

// History is only shown: a null entry hides its cell, an entry off the board or a short times list
// stops the strip there; neither the entry nor the draw's show is given up for it.
void TestTwelveBoards::historyNeverEndsTheGame_data() {
  // A look is the entry plus one, so 4, 2 and 11 show as 5, 3 and 12. An unreadable entry hides
  // its own cell and the 11 after it still shows, whereas a 12 or a missing time also hides the
  // cells that follow. A null time costs nothing: its cell is shown.
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("history");
  QTest::addColumn<QString>("times");
  QTest::addColumn<QList<int>>("looks");  // per cell 0-2: its look, or 0 hidden
  for (const char* id : {"100", "205"}) {
    QTest::addRow("%s null entry", id) << id << "[4,null,11]" << R"(["13:05","00:02","00:04"])" << QList<int>{5, 0, 12};
    QTest::addRow("%s text entry", id) << id << R"([4,"x",11])" << R"(["13:05","00:02","00:04"])" << QList<int>{5, 0, 12};
    QTest::addRow("%s times short", id) << id << "[4,2,11]" << R"(["13:05"])" << QList<int>{5, 0, 0};
    QTest::addRow("%s off the board", id) << id << "[4,12,11]" << R"(["13:05","00:02","00:04"])" << QList<int>{5, 0, 0};
    QTest::addRow("%s null time", id) << id << "[4,2]" << R"(["13:05",null])" << QList<int>{5, 3, 0};
  }
}

// Gives the same damaged history first to the entry and then to a result, as the two are read from
// separate replies.
void TestTwelveBoards::historyNeverEndsTheGame() {
  QFETCH(QString, id);
  QFETCH(QString, history);
  QFETCH(QString, times);
  QFETCH(QList<int>, looks);
  const Game g = game(id);
  const QJsonArray h = QJsonDocument::fromJson(history.toUtf8()).array();
  const QJsonArray tm = QJsonDocument::fromJson(times.toUtf8()).array();
  const QString cell = id == "100" ? "LJ_His_pannel.his_%1" : "pingpong_history.pingpong_his%1";
  // Compares the three cells with the row. A failing check inside returns from this lambda alone,
  // so the test notes the failure and carries on behind the call.
  auto strip = [&](TestTerminal& t) {
    for (int i = 0; i < looks.size(); ++i) {
      QCOMPARE(t.find(cell.arg(i)).visible(), looks[i] > 0);
      if (looks[i] > 0) QCOMPARE(t.find(cell.arg(i)).look(), looks[i]);
    }
  };
  // At entry the reply is taken (the launcher shows the login screen for one it cannot take).
  {
    TestTerminal t;
    // The reply is written out here because enter() has a fixed history. Its bonus list has a null
    // in the middle, which must not matter either.
    QJsonObject start{{"status", true},          {"credit", 1000},     {"win_position", 4}, {g.historyKey, h},
                      {g.timesKey, tm},          {g.bonusKey, QJsonArray{1, QJsonValue(), 2}},
                      {"max_limit", limits(5000)}, {"game_play", 7},    {"next_draw", "2024-05-01 13:08:00"},
                      {g.elapsedKey, 0}};
    QVERIFY(t.host->gameById(g.id)->takeStartReply(start));
    t.host->show(g.screen);
    strip(t);
  }
  // In a result: the draw is shown to its end, and the strip drawn with what it can.
  TestTerminal t;
  // Five seconds left means the result is asked for on entry, so it can be answered right away.
  QVERIFY(enter(t, g, g.period - 5));
  QJsonObject r = QJsonDocument::fromJson(resultReply(g, 3, 0, 1000).toUtf8()).object();
  r.insert("history", h);
  r.insert(id == "100" ? "fortune_history_time" : "time_history", tm);
  // The bonus list is unreadable from its first entry and shorter than the history, on top of
  // whatever the row damages.
  r.insert(id == "100" ? "fortune_history_bonus" : "bonus_history", QJsonArray{QJsonValue(), "x"});
  QVERIFY(t.answerLast("win", json(r)));
  QCOMPARE(t.host->shown(), g.screen);
  t.advance(5000 + 5100);  // the countdown's end and the draw's show: without the result it would leave
  QCOMPARE(t.host->shown(), g.screen);
  if (id == "205") {
    t.advance(3000);  // the symbol has arrived: the strip shows the result's history
    QCOMPARE(t.host->shown(), g.screen);
    strip(t);
  }
}

// A result or an accepted bet's reply without a usable list keeps the limits in force: the
// position still takes stakes up to its limit of 20, and refuses the third coin of 10.
void TestTwelveBoards::limitsStayWithoutAList_data() {
  // "Not usable" covers a missing key, a null, a bare number and a list with a text in it. The
  // result rows are for Ping Pong alone; Titli Sorat asks for a start reply after its show, and a
  // list of limits comes with that.
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("reply");  // result or bet
  QTest::addColumn<QJsonValue>("list");
  // An undefined value marks the key as absent, which is a different case from a null sent by the
  // server.
  const QJsonValue absent(QJsonValue::Undefined);
  for (const char* id : {"100", "205"}) {
    QTest::addRow("%s bet, no list", id) << id << "bet" << absent;
    QTest::addRow("%s bet, null", id) << id << "bet" << QJsonValue();
    QTest::addRow("%s bet, a text entry", id) << id << "bet" << QJsonValue(QJsonArray{5000, "many"});
    QTest::addRow("%s bet, not a list", id) << id << "bet" << QJsonValue(5000);
  }
  QTest::addRow("205 result, no list") << "205" << "result" << absent;
  QTest::addRow("205 result, a text entry") << "205" << "result" << QJsonValue(QJsonArray{"x"});
}

// Starts with a limit of 20, passes one reply with the row's list through the game, then proves by
// three coins that the 20 still holds.
void TestTwelveBoards::limitsStayWithoutAList() {
  QFETCH(QString, id);
  QFETCH(QString, reply);
  QFETCH(QJsonValue, list);
  const Game g = game(id);
  TestTerminal t;
  auto withList = [&list](QJsonObject o) {
    if (list.isUndefined())
      o.remove("max_limit");
    else
      o["max_limit"] = list;
    return json(o);
  };
  if (reply == "bet") {
    QVERIFY(enter(t, g, 60, 1000, limits(20)));
    t.click(g.coin.arg(10));
    t.press(pos(g, 1));
    t.press(g.buy);
    // Acceptance clears the 10 on position 1, so the total checked at the end counts the coins on
    // position 2 alone.
    QVERIFY(t.answerLast("bet", withList(QJsonDocument::fromJson(accepted().toUtf8()).object())));
  } else {
    QVERIFY(enter(t, g, g.period - 5, 1000, limits(20)));
    QJsonObject r = QJsonDocument::fromJson(resultReply(g, 3, 0, 1000).toUtf8()).object();
    QVERIFY(t.answerLast("win", withList(r)));
    // The drawn 3 is reached on the second lap: 2400 ms for the first and four steps of 200 make
    // 3200. Then come the symbol's flight, the 7000 ms display and a little slack, after the 5000
    // left on the countdown.
    t.advance(5000 + 3200 + 1000 + 7000 + 100);  // the show runs to its end; betting opens again
    t.click(g.coin.arg(10));
  }
  QCOMPARE(t.host->shown(), g.screen);
  // Hidden beforehand so that the pop-up seen after the third coin is the refusal of that coin.
  t.find(g.popup).setVisible(false);
  for (int k = 0; k < 3; ++k) t.press(pos(g, 2));
  // If the reply had lifted the limit to 5000 the total would be 30, and if it had dropped to
  // nothing no coin would lie here.
  QCOMPARE(text(t, g.total), QStringLiteral("20"));
  QVERIFY(t.find(g.popup).visible());
  QCOMPARE(text(t, g.popup + ".contents.txt_msg"), QStringLiteral("Draw limit reached."));
}

// Follows the Titli Sorat slot window step by step: when it starts, how its looks wrap, and that
// it stops on the drawn symbol after exactly five seconds.
void TestTwelveBoards::slotCycle() {
  const Game g = titli();
  TestTerminal t;
  QVERIFY(enter(t, g, 115));  // 5 left: asked at once
  QVERIFY(t.answerLast("win", resultReply(g, 7, 0, 1000, 3)));
  t.advance(5000);  // the countdown ends: the window turns
  auto item = t.find("LJ_lot_anim_window.Item");
  QVERIFY(t.find("LJ_lot_anim_window").visible());
  QCOMPARE(item.look(), 1);
  // One look every 100 ms, ten looks to the turn.
  const int looks[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2};
  for (int expect : looks) {
    t.advance(100);
    QCOMPARE(item.look(), expect);
  }
  t.advance(5000 - 1100 - 1);
  // One millisecond before the end 49 steps have passed and the window stands on look 10. The 8
  // must come from the stop and not from the run happening to be there.
  QVERIFY(item.look() != 8);
  t.advance(1);  // five seconds: the drawn symbol and its multiplier
  QCOMPARE(item.look(), 8);
  // The multiplier's look is the bonus itself, 3 for 3, while the symbol's look is the drawn
  // number plus one.
  QCOMPARE(t.find("LJ_lot_anim_window.Bonus").look(), 3);
  QVERIFY(!t.find("LJ_lot_anim_window.Bonus").playing());
  t.advance(1000);
  QCOMPARE(item.look(), 8);  // stopped
}

// Plays one Titli Sorat period from stake to next period in a single visit, so the steps are
// checked in the order they depend on each other: the ticket at 10, the result at 5, the slot run,
// the win display and the new start reply.
void TestTwelveBoards::titliSoratWholeDraw() {
  const Game g = titli();
  TestTerminal t;
  QVERIFY(enter(t, g, 100));  // 20 left
  t.click(g.coin.arg(10));
  t.press(pos(g, 7));
  t.find(g.printToggle).gotoLook(1);  // printing off: the board goes by itself at 10
  t.advance(9000);                    // 11 left
  QCOMPARE(text(t, g.clock), QStringLiteral("11"));
  QCOMPARE(t.find(g.clock).node()->textColor(), QColor(0xff, 0xff, 0xff));
  t.advance(1000);
  QCOMPARE(text(t, g.clock), QStringLiteral("10"));
  // The clock turns red on the same second that closes betting; one second earlier it was still
  // white.
  QCOMPARE(t.find(g.clock).node()->textColor(), QColor(0xff, 0, 0));
  QVERIFY(t.lastRequest("bet") >= 0);
  QVERIFY(t.answerLast("bet", accepted()));
  QVERIFY(!t.find(pos(g, 0)).wired(platform::Input::Press, "betting"));  // not reopened at 10
  t.advance(5000);
  // The credit of 1170 is the 990 left after the stake plus the win of 180. The game has it from
  // here on but must not show it yet, as it would give the draw away.
  QVERIFY(t.answerLast("win", resultReply(g, 7, 180, 1170, 2)));
  QCOMPARE(text(t, g.balance), QStringLiteral("990.00"));  // shown at the next period
  t.advance(5000 + 5000);                                  // the countdown's end and the slot run
  QCOMPARE(t.find("LJ_lot_anim_window.Item").look(), 8);
  // The win display opens between the slot's stop and this point, 1500 ms later, and closes within
  // the 4000 ms advanced further down.
  t.advance(1500);
  QVERIFY(t.find("LJ_win_highlight").visible());
  // The highlight is placed over the drawn position, so its x must match that of position 7.
  QCOMPARE(t.find("LJ_win_highlight").x(), t.find(pos(g, 7)).x());
  QVERIFY(t.find("LJ_youWin_popup").visible());
  QCOMPARE(text(t, "LJ_youWin_popup.win_txt"), QStringLiteral("180"));
  QCOMPARE(text(t, "total_win_txt"), QStringLiteral("180"));
  QVERIFY(t.find("winCoins").visible());
  QVERIFY(t.find("LJ_bonus_animation1").visible());
  QCOMPARE(t.lastRequest("start"), -1);
  t.advance(4000);  // the win display's end: the next period is asked for
  QVERIFY(!t.find("LJ_youWin_popup").visible());
  // The entry said 7 and the result 8, and the start reply with 9 has not been answered yet, so
  // the game has put up the 9 by itself.
  QCOMPARE(text(t, "unique_id_txt"), QStringLiteral("Game ID: 9"));
  const int start = t.lastRequest("start");
  QVERIFY(start >= 0);
  QCOMPARE(t.http.requests()[start].field("printer"), QStringLiteral("2"));
  QCOMPARE(t.http.requests()[start].field("game_id"), QStringLiteral("100"));
  // This reply opens the next period: it brings the balance, the draw time and the history, and
  // betting reopens with it.
  QVERIFY(t.answerLast("start", json({{"status", true},
                                      {"credit", 1170},
                                      {"win_position", 7},
                                      {"history", QJsonArray{7, 4}},
                                      {"fortune_history_time", QJsonArray{"13:08", "13:05"}},
                                      {"fortune_history_bonus", QJsonArray{2, 1}},
                                      {"max_limit", limits(5000)},
                                      {"time", 3},
                                      {"game_play", 9},
                                      {"next_draw", "2024-05-01 13:10:00"}})));
  QCOMPARE(text(t, g.balance), QStringLiteral("1170.00"));
  QCOMPARE(text(t, "nextDraw_time"), QStringLiteral("01:10 PM"));
  QVERIFY(t.find(pos(g, 0)).wired(platform::Input::Press, "betting"));
  QCOMPARE(t.find("LJ_His_pannel.his_0").look(), 8);
  t.advance(1000);
  // The reply said 3 seconds gone, so 117 were left, and one tick later it is 116.
  QCOMPARE(text(t, g.clock), QStringLiteral("116"));
}

// The run lights a position every 200 ms and always finishes its first lap of 2400 ms. The drawn
// position n is then revealed at the end of its next step: 2400 + 200 * (n + 1), which is 2600 for
// 0 and 4800 for 11. A result at 4900 has missed the second lap's 11, so the third lap ends the
// run at 7200. With no result the game leaves after three laps.
void TestTwelveBoards::highlightRun_data() {
  QTest::addColumn<int>("drawn");
  QTest::addColumn<int>("resultAfterMs");  // after the countdown's end; -1 before it
  QTest::addColumn<int>("revealMs");       // when the symbol starts to fly; -1: the run overruns
  QTest::newRow("0 in before") << 0 << -1 << 2600;
  QTest::newRow("11 in before") << 11 << -1 << 4800;
  QTest::newRow("5 in the first lap") << 5 << 1000 << 3600;
  QTest::newRow("11 after its second-lap step") << 11 << 4900 << 7200;
  QTest::newRow("no result") << 3 << 100000 << -1;
}

// Samples the Ping Pong run every 100 ms from the countdown's end to the reveal, recording which
// positions light up, then checks the reveal, the win and the reopening.
void TestTwelveBoards::highlightRun() {
  QFETCH(int, drawn);
  QFETCH(int, resultAfterMs);
  QFETCH(int, revealMs);
  const Game g = pingpong();
  TestTerminal t;
  QVERIFY(enter(t, g, 175));
  // One second is left here. A row with -1 gets its result now, before the run begins; the loop
  // never matches -1, since ms starts at 0.
  t.advance(4000);
  QVERIFY(t.find("pingpong_cheergirl").visible());
  if (resultAfterMs < 0) QVERIFY(t.answerLast("win", resultReply(g, drawn, 50, 1050)));
  t.advance(1000);  // the countdown's end: the run starts at position 0
  QVERIFY(!t.find("pingpong_cheergirl").visible());
  // The order of the run: one position every 200 ms, 0 to 11, lap after lap.
  int ms = 0;
  QList<int> order;
  const int stopAt = revealMs < 0 ? 7200 : revealMs;
  while (ms < stopAt) {
    // The time is compared for equality, so a row's delay must be a multiple of the 100 ms step or
    // its result is never sent.
    if (ms == resultAfterMs) QVERIFY(t.http.answer(resultReply(g, drawn, 50, 1050), t.lastRequest("win")));
    // The step's position grows from small, and the light stands on it meanwhile.
    const auto light = t.find(games::kPingPongRunLight);
    for (int i = 0; i < 12; ++i) {
      const auto p = t.find(pos(g, i));
      // A lit position starts small and grows to full size, so a scale under 0.95 marks the one
      // whose step is running.
      if (p.scaleX() >= 0.95) continue;
      QVERIFY(light.visible() && light.x() == p.x() && light.y() == p.y());
      // A step lasts two samples, so a position is noted once for as long as it remains the last
      // one seen.
      if (order.isEmpty() || order.last() != i) order << i;
    }
    // Tested at every sample before the expected time, which makes a reveal that comes too early
    // fail as surely as one that comes late.
    QVERIFY(!t.find("pingpong_result_clip").visible());
    t.advance(100);
    ms += 100;
  }
  t.advance(100);
  // Entry k must be position k modulo 12, so no step is skipped or repeated and position 0 follows
  // 11.
  for (int k = 0; k < order.size(); ++k) QCOMPARE(order.at(k), k % 12);
  if (revealMs < 0) {
    QVERIFY(t.host->isShown(screens::lobby));
    return;
  }
  QVERIFY(t.find("pingpong_result_clip").visible());
  QCOMPARE(t.find("pingpong_result_clip").look(), drawn + 1);
  // The drawn position stays lit while its symbol shows.
  QVERIFY(t.find(games::kPingPongRunLight).visible());
  QCOMPARE(t.find(games::kPingPongRunLight).x(), t.find(pos(g, drawn)).x());
  QCOMPARE(t.find(games::kPingPongRunLight).y(), t.find(pos(g, drawn)).y());
  t.advance(900);  // the flight, eased out
  QCOMPARE(t.find("pingpong_result_clip").x(), games::kPingPongResultX);
  QCOMPARE(t.find("pingpong_result_clip").y(), games::kPingPongResultY);
  QCOMPARE(text(t, "pingpong_total_win_txt"), QStringLiteral("50"));
  QVERIFY(t.find("pingpong_win_popup").visible());
  QCOMPARE(text(t, "pingpong_win_popup.win_txt"), QStringLiteral("You Have Won: 50"));
  // Ping Pong shows the new balance together with the win, unlike Titli Sorat, which holds it back
  // until the next period.
  QCOMPARE(text(t, g.balance), QStringLiteral("1050.00"));
  QVERIFY(!t.find(pos(g, 0)).wired(platform::Input::Press, "betting"));
  t.advance(7000);
  QVERIFY(!t.find("pingpong_result_clip").visible());
  QVERIFY(!t.find(games::kPingPongRunLight).visible());
  // Betting stays closed throughout the display and opens again when the symbol and the light go
  // out.
  QVERIFY(t.find(pos(g, 0)).wired(platform::Input::Press, "betting"));
  QCOMPARE(text(t, "nextDraw_time"), QStringLiteral("D.T : 01:11 PM"));
}

// Ping Pong counts its next period on its own from the old countdown's end, even while the result
// is still missing. The text holds at zero until that result arrives and then shows the time that
// has passed meanwhile.
void TestTwelveBoards::pingPongCountdownRestartsWithoutTheServer() {
  const Game g = pingpong();
  TestTerminal t;
  QVERIFY(enter(t, g, 170));  // 10 left
  t.advance(5000);
  const auto asked = t.http.count();
  t.advance(5000);  // 0: the next period is counted from here; the late result keeps the clock
  QCOMPARE(text(t, g.clock), QStringLiteral("00 : 00"));
  t.advance(1000);
  QCOMPARE(t.http.count(), asked);
  QCOMPARE(text(t, g.clock), QStringLiteral("00 : 00"));
  // The hidden count has already gone from 180 to 179 although the clock still reads zero. After
  // the result the next tick shows 178 seconds, which is "02 : 58".
  QCOMPARE(testsupport::gameGroups(*t.host).pingpong.pingpong_time_remaining, 179.0);
  QVERIFY(t.answerLast("win", resultReply(g, 2, 0, 1000)));
  t.advance(1000);
  QCOMPARE(text(t, g.clock), QStringLiteral("02 : 58"));
  // The period turned over without a start request; Titli Sorat sends one at this point.
  QCOMPARE(t.http.indexesOf("start").size(), 0);
}

// The moments fall in different stages. For Titli Sorat the slot runs for 5000 ms, so 5500 lies
// between its stop and the win display. For Ping Pong the drawn 0 is revealed at 2600, so 1000 is
// in the run and 6000 in the display.
void TestTwelveBoards::leavingDuringTheShow_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<int>("leaveAfterMs");  // after the countdown's end
  QTest::newRow("100 slot run") << "100" << 2000;
  QTest::newRow("100 before the win") << "100" << 5500;
  QTest::newRow("100 win display") << "100" << 8000;
  QTest::newRow("205 run") << "205" << 1000;
  QTest::newRow("205 result shown") << "205" << 6000;
}

// Leaves in the middle of a show and comes straight back, so any timer left over from the first
// visit would fire into the second.
void TestTwelveBoards::leavingDuringTheShow() {
  QFETCH(QString, id);
  QFETCH(int, leaveAfterMs);
  const Game g = game(id);
  TestTerminal t;
  QVERIFY(enter(t, g, g.period - 5));
  QVERIFY(t.answerLast("win", resultReply(g, 0, 0, 1000)));
  t.advance(5000 + leaveAfterMs);
  QVERIFY(t.host->isShown(g.screen));
  t.press(id == "100" ? "close_LJ" : "close_png");
  QVERIFY(t.host->isShown(screens::lobby));
  // Back at once: nothing of the last visit's show acts on the new one.
  QVERIFY(enter(t, g, 0));
  const auto before = t.http.indexesOf("start").size();
  // Twelve seconds outlast what remained of the show in every row. A leftover end of a Titli Sorat
  // show would send a start request, so the count must not move.
  t.advance(12000);
  QCOMPARE(t.http.indexesOf("start").size(), before);
  QVERIFY(t.host->isShown(g.screen));
  QVERIFY(t.find(pos(g, 0)).wired(platform::Input::Press, "betting"));
  if (id == "205") QVERIFY(!t.find("pingpong_result_clip").visible());
  if (id == "100") QVERIFY(!t.find("LJ_win_highlight").visible());
}

// The ticket goes out with 11 seconds left and the draw's show begins 11 seconds later. Accepting
// a ticket normally reopens betting, but here the show has closed it and decides when it opens.
void TestTwelveBoards::lateTicketReplyDuringTheShow() {
  // A ticket bought at 11 s whose reply comes after the period ended reopens nothing.
  const Game g = pingpong();
  TestTerminal t;
  QVERIFY(enter(t, g, 169));
  t.press(pos(g, 0));
  t.press(g.buy);
  t.advance(6000);
  // The smallest Ping Pong coin is 2, hence a credit of 998 after the ticket.
  QVERIFY(t.answerLast("win", resultReply(g, 0, 0, 998)));
  t.advance(5000);  // the show runs, the next period counts
  QVERIFY(t.answerLast("bet", accepted()));
  QVERIFY(!t.find(pos(g, 0)).wired(platform::Input::Press, "betting"));
  QVERIFY(t.host->isShown(g.screen));
}

void TestTwelveBoards::everyControlNameExists_data() {
  QTest::addColumn<QString>("id");
  QTest::newRow("100") << "100";
  QTest::newRow("205") << "205";
}

// Walks through stakes, ticket, claim, result and show, so that as many control names as possible
// are looked up, then asks the stage for those it could not find. A misspelt name on a path that
// is not walked here goes unnoticed.
void TestTwelveBoards::everyControlNameExists() {
  QFETCH(QString, id);
  const Game g = game(id);
  TestTerminal t;
  QVERIFY(enter(t, g, g.period - 30));
  t.click(g.coin.arg(10));
  t.press(pos(g, 0));
  t.press(pos(g, 1));
  t.press(g.doubleButton);
  t.rightPress(pos(g, 1));
  t.click(g.repeatButton);
  t.press(g.clearButton);
  t.press(pos(g, 0));
  t.press(g.buy);
  QVERIFY(t.answerLast("bet", accepted()));
  t.type(g.claimField, "1", true);
  // The reply carries both "credit" and "balance", so the same text serves either game.
  QVERIFY(t.answerLast("take", json({{"status", true}, {"total_won", 1}, {"credit", 1}, {"balance", 1}})));
  // From 30 seconds left this reaches 5, where the result is asked for and can be answered.
  t.advance(25000);
  QVERIFY(t.answerLast("win", resultReply(g, 0, 10, 1000, 2)));
  // Five seconds to the countdown's end and twelve more take either game past its whole show, so
  // the names used on closing it are looked up as well.
  t.advance(5000 + 12000);
  QVERIFY2(t.stage.missingNames().isEmpty(), qPrintable(QStringList(t.stage.missingNames().values()).join(", ")));
}

void TestTwelveBoards::everyStateDraws_data() {
  QTest::addColumn<QString>("id");
  QTest::newRow("titli_sorat") << "100";
  QTest::newRow("ping_pong") << "205";
}

// Renders each stage of a visit to a PNG for a person to look at. The test itself checks that
// every picture can be written, not what is on it. The folder comes from TWELVE_BOARD_SCREENS, or
// lies in the temporary directory when that is not set.
void TestTwelveBoards::everyStateDraws() {
  QFETCH(QString, id);
  const Game g = game(id);
  const QString dir = qEnvironmentVariable("TWELVE_BOARD_SCREENS", QDir::tempPath() + "/twelve_board_screens");
  QVERIFY(QDir().mkpath(dir));
  // The row's tag becomes the start of the file name, so tags must be fit for file names and
  // differ between the games, or one would overwrite the other's pictures.
  const QString name = QTest::currentDataTag();
  auto shot = [&](TestTerminal& t, const QString& step) {
    QVERIFY(t.stage.renderToFile(dir + "/" + name + "_" + step + ".png"));
  };
  TestTerminal t;
  QVERIFY(enter(t, g, g.period - 30));
  t.advance(500);
  shot(t, "1_entry");
  t.click(g.coin.arg(10));
  t.press(pos(g, 0));
  t.press(pos(g, 7));
  t.click(g.coin.arg(50));
  t.press(pos(g, 3));
  t.press(g.doubleButton);
  shot(t, "2_stakes");
  t.press(g.buy);
  QVERIFY(t.answerLast("bet", accepted()));
  t.advance(300);
  shot(t, "3_ticket_bought");
  // With the 800 ms already passed this leaves about nine seconds, just beyond the mark at 10
  // where betting closes.
  t.advance(20000);
  shot(t, "4_betting_closed");
  t.advance(4500);
  QVERIFY(t.answerLast("win", resultReply(g, 3, 900, 1800, 2)));
  t.advance(id == "100" ? 7000 : 3000);
  shot(t, "5_draw_mid_way");
  t.advance(id == "100" ? 5000 : 3000);
  shot(t, "6_win");
}

QTEST_MAIN(TestTwelveBoards)
#include "tst_twelve_boards.moc"
