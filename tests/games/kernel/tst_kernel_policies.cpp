// The kernel's policies as tables, each case a made-up game's table: refusal orders, Double and
// Triple policies, re-sync rules, result status tables, limits by section, lists and picks.
#include "games/kernel/board.h"
#include "games/kernel/result_request.h"
#include "games/kernel/resync.h"
#include "games/kernel/stake_limits.h"
#include "games/kernel/ticket_flight.h"
#include "games/kernel/ticket_request.h"
#include "games/kernel/timed_game_table.h"

#include <QtTest>

using namespace games;
using SO = StakeOutcome;

namespace {

// A made-up game: a small board, a low table limit, its own refusal order.
TimedGameTable madeUpGame(QList<SO> order, double tableLimit = 100) {
  TimedGameTable g;
  g.prefix = QStringLiteral("madeup");
  // Four positions; the tests give limits and stakes by index from 0 to 3.
  g.positions = 4;
  g.stakes.tableLimit = tableLimit;
  // When several tests fail for one stake, the first of them in this list is the outcome reported.
  g.stakes.order = std::move(order);
  return g;
}

// Builds a board that already carries stakes, paid from a purse of its own so that the balance
// under test is untouched. Stakes go through the normal rules and their outcome is not looked at,
// so a fixture must fit its own limits or the board starts with less than listed. A list shorter
// than the board leaves the remaining positions empty.
Board boardOf(const TimedGameTable& g, QList<double> limits, QList<double> stakes) {
  Board b(g.positions, g.stakes);
  b.setLimits(limits);
  double big = 1e9;
  for (int i = 0; i < stakes.size(); ++i)
    if (stakes[i] > 0) b.stake(i, stakes[i], big);
  return b;
}

}  // namespace

// Lets the data tables hold these types as columns and QFETCH read them back; the other outcome
// enums travel through the tables as int.
Q_DECLARE_METATYPE(QList<SO>)
Q_DECLARE_METATYPE(MultiplyBalance)
Q_DECLARE_METATYPE(ResultAction)

class TestKernelPolicies : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls a slot ending in _data first, then runs its partner once for every row it added.
  void refusalOrder_data();
  void refusalOrder();
  void gateRefusesFirstAndSilently();
  void multiply_data();
  void multiply();
  void stakeListAllOrNone();
  void takeBackLastAddition();
  void repeatWithAndWithoutLimitTest();
  void limitsBySectionAndOffset();
  void pickDistinctPositions();
  void creditLessBoard_data();
  void creditLessBoard();
  void resync_data();
  void resync();
  void resultStatusTable_data();
  void resultStatusTable();
  void betLayouts();
  void stakeLimitsByReply_data();
  void stakeLimitsByReply();
};

void TestKernelPolicies::refusalOrder_data() {
  QTest::addColumn<QList<SO>>("order");
  QTest::addColumn<double>("balance");
  QTest::addColumn<double>("coin");
  QTest::addColumn<int>("outcome");
  // Position 0 holds 40 of its 50; the board holds 95 of the table's 100.
  const QList<SO> limitFirst{SO::DrawLimit, SO::TopUp, SO::TableLimit};
  const QList<SO> balanceLast{SO::DrawLimit, SO::TableLimit, SO::TopUp};
  const QList<SO> balanceFirst{SO::TopUp, SO::DrawLimit, SO::TableLimit};
  // A coin of 20 breaks all three rules: 40 + 20 is over 50, 20 is over the balance of 5, and 95 +
  // 20 is over 100. Only the order decides the answer.
  QTest::newRow("limit first: all fail") << limitFirst << 5.0 << 20.0 << int(SO::DrawLimit);
  QTest::newRow("balance first: all fail") << balanceFirst << 5.0 << 20.0 << int(SO::TopUp);
  // A coin of 10 brings position 0 to exactly 50, which is allowed, so the contest is between the
  // balance of 5 and the table's 105.
  QTest::newRow("balance last: table wins") << balanceLast << 5.0 << 10.0 << int(SO::TableLimit);
  QTest::newRow("limit first: table and balance") << limitFirst << 5.0 << 10.0 << int(SO::TopUp);
  QTest::newRow("balance first: only the table") << balanceFirst << 500.0 << 10.0 << int(SO::TableLimit);
  // A coin of 5 fills the table to exactly 100, so only the balance of 4 is too small.
  QTest::newRow("balance last: only the balance") << balanceLast << 4.0 << 5.0 << int(SO::TopUp);
  // Both bounds are inclusive: the coin uses up the whole balance and brings the table to exactly
  // 100.
  QTest::newRow("every test passes") << balanceLast << 5.0 << 5.0 << int(SO::Placed);
}

void TestKernelPolicies::refusalOrder() {
  QFETCH(QList<SO>, order);
  QFETCH(double, balance);
  QFETCH(double, coin);
  QFETCH(int, outcome);
  const TimedGameTable g = madeUpGame(order);
  // Position 1 carries 55 so that the table is nearly full while position 0 still has 10 to spare.
  Board b = boardOf(g, {50, 100, 100, 100}, {40, 55});
  const double before = balance;
  QCOMPARE(int(b.stake(0, coin, balance)), outcome);
  // A refused stake must leave the balance as it was; only a placed one takes the coin.
  QCOMPARE(balance, outcome == int(SO::Placed) ? before - coin : before);
}

void TestKernelPolicies::gateRefusesFirstAndSilently() {
  TimedGameTable g = madeUpGame({SO::DrawLimit, SO::TopUp, SO::TableLimit});
  g.stakes.silent = {SO::TopUp};
  Board b = boardOf(g, {50, 50, 50, 50}, {});
  bool open = false;
  // The gate is asked again at each stake, so changing `open` later takes effect without setting
  // it anew.
  b.setGate([&open] { return open; });
  double balance = 0;
  // The balance of 0 would fail too, but the closed gate answers before any test in the order is
  // tried.
  QCOMPARE(int(b.stake(0, 10, balance)), int(SO::Gated));
  // Gated counts as silent although the game's list names only TopUp.
  QVERIFY(g.stakes.isSilent(SO::Gated));
  open = true;
  QCOMPARE(int(b.stake(0, 10, balance)), int(SO::TopUp));
  QVERIFY(g.stakes.isSilent(SO::TopUp));
  QVERIFY(!g.stakes.isSilent(SO::DrawLimit));
}

void TestKernelPolicies::multiply_data() {
  QTest::addColumn<int>("factor");
  QTest::addColumn<MultiplyBalance>("policy");
  QTest::addColumn<double>("balance");
  QTest::addColumn<int>("kind");
  QTest::addColumn<QList<double>>("after");
  QTest::addColumn<double>("balanceAfter");
  QTest::addColumn<QList<int>>("refused");
  // Stakes 10 and 20 (total 30); position 1's limit is 50, the others 1000; table 100.
  using MB = MultiplyBalance;
  // Doubling costs the 30 already staked, so a balance of exactly 30 is enough and ends at 0.
  QTest::newRow("whole board: covered") << 2 << MB::WholeBoard << 30.0 << int(DoubleOutcome::Doubled)
                                        << QList<double>{20, 40} << 0.0 << QList<int>{};
  // One short of the cost refuses the whole board; nothing is doubled in part under this policy.
  QTest::newRow("whole board: short") << 2 << MB::WholeBoard << 29.0 << int(DoubleOutcome::TopUp)
                                      << QList<double>{10, 20} << 29.0 << QList<int>{};
  // This policy wants a balance strictly above twice the total of 30, so 60 is refused although
  // the cost is only 30.
  QTest::newRow("more than twice: level refused")
      << 2 << MB::MoreThanTotal << 60.0 << int(DoubleOutcome::TopUp) << QList<double>{10, 20} << 60.0 << QList<int>{};
  QTest::newRow("more than twice: one above")
      << 2 << MB::MoreThanTotal << 61.0 << int(DoubleOutcome::Doubled) << QList<double>{20, 40} << 31.0 << QList<int>{};
  // Positions are paid in turn from what is left: the first takes 10 of the 15, and the second
  // needs 20 but finds 5, so it stays as it was. A position skipped for lack of balance is not
  // listed in `refused`.
  QTest::newRow("per position: running balance")
      << 2 << MB::PerPosition << 15.0 << int(DoubleOutcome::Doubled) << QList<double>{20, 20} << 5.0 << QList<int>{};
  // Tripling adds 20 to position 0 and leaves 80. Position 1 would reach 60 against its limit of
  // 50, so it keeps its 20 and is listed in `refused`.
  QTest::newRow("triple per position: limit")
      << 3 << MB::PerPosition << 100.0 << int(DoubleOutcome::Doubled) << QList<double>{30, 20} << 80.0 << QList<int>{1};
  // Factor 4 would bring the board to 120 against the table's 100. Position 1 would also pass its
  // own limit, yet the table test counts the full multiplied board first and refuses everything.
  QTest::newRow("triple over the table") << 4 << MB::WholeBoard << 1000.0 << int(DoubleOutcome::TableLimit)
                                         << QList<double>{10, 20} << 1000.0 << QList<int>{};
}

void TestKernelPolicies::multiply() {
  QFETCH(int, factor);
  QFETCH(MultiplyBalance, policy);
  QFETCH(double, balance);
  QFETCH(int, kind);
  QFETCH(QList<double>, after);
  QFETCH(double, balanceAfter);
  QFETCH(QList<int>, refused);
  TimedGameTable g = madeUpGame({SO::DrawLimit, SO::TopUp, SO::TableLimit});
  g.doubling = {factor, policy, true};
  // Only the first two positions carry stakes, which is why the `after` lists have two entries.
  Board b = boardOf(g, {1000, 50, 1000, 1000}, {10, 20});
  const DoubleOutcome out = b.multiply(g.doubling, balance);
  QCOMPARE(int(out.kind), kind);
  QCOMPARE(b.stakes(0, 2), after);
  QCOMPARE(balance, balanceAfter);
  QCOMPARE(out.refused, refused);
  // The board's total has to agree with its positions after a partial or refused multiply as well
  // as after a full one.
  QCOMPARE(b.total(), after[0] + after[1]);
}

void TestKernelPolicies::stakeListAllOrNone() {
  const TimedGameTable g = madeUpGame({SO::DrawLimit, SO::TopUp, SO::TableLimit});
  Board b = boardOf(g, {50, 50, 5, 50}, {});
  double balance = 100;
  QCOMPARE(int(b.stakeList({0, 1, 3}, 10, balance)), int(SO::Placed));
  QCOMPARE(balance, 70.0);
  // Position 0 would accept the 10, but position 2 has a limit of 5.
  QCOMPARE(int(b.stakeList({0, 2}, 10, balance)), int(SO::DrawLimit));  // one cell over: none staked
  QCOMPARE(b.at(0).value, 10.0);
  // 15 pays for one stake of 10 but not for two, so the balance is tested against the cost of the
  // whole list and the total stays at 30.
  balance = 15;
  QCOMPARE(int(b.stakeList({0, 1}, 10, balance)), int(SO::TopUp));
  QCOMPARE(b.total(), 30.0);
}

void TestKernelPolicies::takeBackLastAddition() {
  // The higher table limit keeps that rule out of the way of the doubling below.
  const TimedGameTable g = madeUpGame({SO::DrawLimit, SO::TopUp, SO::TableLimit}, 1000);
  Board b = boardOf(g, {500, 500, 500, 500}, {});
  double balance = 200;
  b.stake(0, 5, balance);
  b.stake(0, 10, balance);
  // The default policy doubles the 15 on position 0 to 30 and brings the balance from 185 to 170.
  b.multiply({}, balance);  // one addition of 15
  QCOMPARE(b.at(0).value, 30.0);
  // Additions come off newest first and each refunds its own amount: 15, then 10, then 5, taking
  // the balance through 185 and 195 back to 200.
  QVERIFY(b.takeBackLast(0, balance));
  QCOMPARE(b.at(0).value, 15.0);
  QVERIFY(b.takeBackLast(0, balance));
  QCOMPARE(b.at(0).value, 5.0);
  QCOMPARE(balance, 195.0);
  QVERIFY(b.takeBackLast(0, balance));
  // With no addition left the call reports false and pays nothing back.
  QVERIFY(!b.takeBackLast(0, balance));
  QCOMPARE(balance, 200.0);
  QCOMPARE(b.total(), 0.0);
}

void TestKernelPolicies::repeatWithAndWithoutLimitTest() {
  const TimedGameTable g = madeUpGame({SO::DrawLimit, SO::TopUp, SO::TableLimit}, 1000);
  for (bool test : {true, false}) {
    Board b = boardOf(g, {100, 10, 100, 100}, {});
    // Sets what Repeat will place without staking anything, so the board is still empty and the
    // balance whole.
    b.rememberForRepeat({30, 20, 0, 0});
    double balance = 100;
    // Position 1 remembers 20 against a limit of 10. With the limit test it is refused and only 30
    // is staked; without it both go down and cost 50.
    const RepeatOutcome out = b.repeat(balance, test);
    // The repeat counts as done even when one position was refused.
    QVERIFY(out.done);
    QCOMPARE(out.refused, test ? QList<int>{1} : QList<int>{});
    QCOMPARE(b.total(), test ? 30.0 : 50.0);
    QCOMPARE(balance, test ? 70.0 : 50.0);
  }
}

void TestKernelPolicies::limitsBySectionAndOffset() {
  // Three sections (2, 2 and 3 positions) from three lists; one list short.
  Board b(7, {});
  // The second argument is the first position to set and the third is how many, so each call
  // leaves the other sections alone.
  b.setLimits({1, 2}, 0, 2);
  // Position 3 has no entry in this list and gets 0, a limit that takes no stake.
  b.setLimits({3}, 2, 2);
  b.setLimits({5, 6, 7}, 4, 3);
  QList<double> limits;
  for (int i = 0; i < 7; ++i) limits << b.at(i).maxValue;
  QCOMPARE(limits, (QList<double>{1, 2, 3, 0, 5, 6, 7}));
  // One list whose first entries belong to something else: cell k takes entry k + 3.
  Board c(3, {});
  // A count of -1 runs to the end of the board. Cells 0 and 1 take entries 3 and 4, the 40 and the
  // 50; cell 2 would need entry 5, which the list lacks, and gets 0.
  c.setLimits({9, 9, 9, 40, 50}, 0, -1, 3);
  QCOMPARE(c.at(0).maxValue, 40.0);
  QCOMPARE(c.at(1).maxValue, 50.0);
  QCOMPARE(c.at(2).maxValue, 0.0);
}

void TestKernelPolicies::pickDistinctPositions() {
  QList<double> draws{0.0, 0.0, 0.999, 0.5};
  int at = 0;
  // Each pick uses one draw, and a repeated value still gives a new position: the second 0.0 gives
  // 1 because 0 is taken. Drawing again instead would use up the 0.999 on the second pick and run
  // past the end of the four values.
  const QList<int> picked = pickDistinct(4, 10, [&] { return draws[at++]; });
  QCOMPARE(picked, (QList<int>{0, 1, 9, 5}));
  // A source that keeps returning the same number must still come to an end.
  QCOMPARE(pickDistinct(20, 3, [] { return 0.0; }), (QList<int>{0, 1, 2}));  // never more than the board
}

// The board holds 10 + 5 = 15, and the player must see 485 in every row. What changes is whether
// the server's amount already has the 15 taken off when its reply was asked for.
void TestKernelPolicies::creditLessBoard_data() {
  QTest::addColumn<QString>("order");  // s: the board sent as a ticket, r: the request, l: the ticket landed
  QTest::addColumn<double>("server");  // the amount the reply brings
  QTest::addColumn<double>("balance");
  QTest::newRow("nothing sent") << "r" << 500.0 << 485.0;
  // The request left before the ticket, so the 500 it brings does not know of the ticket and the
  // 15 must still come off.
  QTest::newRow("request, then the ticket") << "rs" << 500.0 << 485.0;
  // The ticket went first, so 485 already has the stakes taken off; subtracting the board again
  // would show 470.
  QTest::newRow("ticket, then the request") << "sr" << 485.0 << 485.0;
  QTest::newRow("ticket landed before the request") << "slr" << 485.0 << 485.0;
}

void TestKernelPolicies::creditLessBoard() {
  QFETCH(QString, order);
  QFETCH(double, server);
  QFETCH(double, balance);
  const TimedGameTable g = madeUpGame({SO::DrawLimit, SO::TopUp, SO::TableLimit});
  Board b = boardOf(g, {100, 100, 100, 100}, {10, 5});
  TicketFlight flight;
  int serialAtRequest = 0;
  SentTicket sent;
  for (QChar step : order) {
    if (step == 's') sent = flight.send(1, b.generation(), b.stakes());
    if (step == 'l') {
      flight.landed(sent);
      // The stakes now belong to the bought ticket, so the board is emptied once it has landed.
      b.empty();  // bought
    }
    // Noting the flight's serial at the moment of the request is what later tells whether the
    // ticket went out before or after it.
    if (step == 'r') serialAtRequest = flight.serial();
  }
  double local = b.creditLessBoard(server, flight, serialAtRequest);
  QCOMPARE(local, balance);
  if (!order.contains('s')) {
    // Only the row without a ticket gets here: clearing the board gives its 15 back, from 485 to
    // 500.
    b.clear(local, flight);  // leaving: the server's amount again
    QCOMPARE(local, server);
  }
}

void TestKernelPolicies::resync_data() {
  QTest::addColumn<bool>("adoptWhenLevel");
  QTest::addColumn<int>("closeAheadBy");
  QTest::addColumn<int>("remaining");
  QTest::addColumn<int>("server");
  QTest::addColumn<int>("action");
  // In the first rows "ahead" speaks of the local countdown: 30 is shown while the server has 27
  // left, so the server's value is adopted.
  QTest::newRow("adopt on >: ahead") << false << 0 << 30 << 27 << int(ResyncAction::Adopt);
  QTest::newRow("adopt on >: level kept") << false << 0 << 30 << 30 << int(ResyncAction::Keep);
  // With `closeAheadBy` at 0 nothing closes, even though the server has 15 seconds more than the
  // screen.
  QTest::newRow("adopt on >: behind kept") << false << 0 << 30 << 45 << int(ResyncAction::Keep);
  QTest::newRow("adopt on >=: level") << true << 0 << 30 << 30 << int(ResyncAction::Adopt);
  // From here "ahead" speaks of the server: 39 is 9 above the local 30, one short of closing.
  QTest::newRow("close 10 ahead: 9 kept") << true << 10 << 30 << 39 << int(ResyncAction::Keep);
  // The threshold is inclusive: a gap of exactly 10 closes.
  QTest::newRow("close 10 ahead: 10 closes") << true << 10 << 30 << 40 << int(ResyncAction::Close);
  QTest::newRow("close 10 ahead: behind adopts") << true << 10 << 30 << 25 << int(ResyncAction::Adopt);
}

void TestKernelPolicies::resync() {
  QFETCH(bool, adoptWhenLevel);
  QFETCH(int, closeAheadBy);
  QFETCH(int, remaining);
  QFETCH(int, server);
  QFETCH(int, action);
  TimedGameTable g = madeUpGame({});
  g.resync = {{30}, adoptWhenLevel, closeAheadBy};
  QCOMPARE(int(resyncAction(g.resync, remaining, server)), action);
}

void TestKernelPolicies::resultStatusTable_data() {
  QTest::addColumn<ResultStatusTable>("table");
  QTest::addColumn<QJsonValue>("status");
  QTest::addColumn<ResultAction>("action");
  QTest::addColumn<int>("triesAfter");
  const ResultStatusTable trueOrOne;  // wait, true and 1 apply, the rest leaves
  // This table lets the JSON value true apply but sends the number 1 away.
  ResultStatusTable jsonOnly;
  jsonOnly.one = ResultAction::Leave;
  // Here a failure asks again, and a status the table does not name is passed over instead of
  // leaving.
  ResultStatusTable failRetries;
  failRetries.fail = ResultAction::Retry;
  failRetries.other = ResultAction::Ignore;
  // By default a wait costs no try, so all five are still there.
  QTest::newRow("wait") << trueOrOne << QJsonValue("wait") << ResultAction::Wait << 5;
  QTest::newRow("true") << trueOrOne << QJsonValue(true) << ResultAction::Apply << 5;
  QTest::newRow("1 applies") << trueOrOne << QJsonValue(1) << ResultAction::Apply << 5;
  // The text "1" is not the number 1: it falls to the default for unnamed statuses, which is to
  // leave.
  QTest::newRow("text 1 leaves") << trueOrOne << QJsonValue("1") << ResultAction::Leave << 5;
  QTest::newRow("json only: 1 leaves") << jsonOnly << QJsonValue(1) << ResultAction::Leave << 5;
  QTest::newRow("fail leaves") << trueOrOne << QJsonValue("fail") << ResultAction::Leave << 5;
  // A retry is the one action in these rows that spends a try, taking 5 down to 4.
  QTest::newRow("fail retries") << failRetries << QJsonValue("fail") << ResultAction::Retry << 4;
  QTest::newRow("other ignored") << failRetries << QJsonValue(false) << ResultAction::Ignore << 5;
}

void TestKernelPolicies::resultStatusTable() {
  QFETCH(ResultStatusTable, table);
  QFETCH(QJsonValue, status);
  QFETCH(ResultAction, action);
  QFETCH(int, triesAfter);
  platform::VirtualScheduler s;
  TimedGameTable g = madeUpGame({});
  g.result.status = table;
  ResultRequest req(s, g.result, QStringLiteral("r"));
  int asked = 0;
  req.setActions({[&] { ++asked; }, [] {}, [] { return true; }});
  // Sends the first ask at once, so `asked` is 1 before any answer arrives.
  req.begin();
  QCOMPARE(req.answer(status), action);
  QCOMPARE(req.triesLeft(), triesAfter);
  // Gives the default wait time to run out, so a waiting request asks a second time; apply, leave
  // and ignore must stay at one ask.
  s.advance(1000);
  QCOMPARE(asked, action == ResultAction::Wait || action == ResultAction::Retry ? 2 : 1);
}

// One reader for every game: a start reply sets the limits afresh (none sent: none, and the
// positions take no stake); a result or an accepted bet's reply without a usable list keeps
// those in force.
void TestKernelPolicies::stakeLimitsByReply_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<int>("from");
  QTest::addColumn<bool>("read");  // false: the old limits stay (start: the reply is unreadable)
  QTest::addColumn<QList<double>>("limits");
  const int start = int(LimitsReply::Start), update = int(LimitsReply::Update);
  // These replies are judged alike for both kinds, so each row is added twice; the prefix keeps
  // the row names apart.
  for (int from : {start, update}) {
    const QByteArray s = from == start ? "start: " : "result or bet: ";
    QTest::newRow(s + "numbers") << R"({"max_limit":[100,50]})" << from << true << QList<double>{100, 50};
    QTest::newRow(s + "numbers as texts") << R"({"max_limit":["100","50"]})" << from << true << QList<double>{100, 50};
    QTest::newRow(s + "short list") << R"({"max_limit":[100]})" << from << true << QList<double>{100};
    // An empty list is still a usable list: in an update it counts as read and does not fall back
    // to the old limits.
    QTest::newRow(s + "empty list") << R"({"max_limit":[]})" << from << true << QList<double>{};
    // One bad entry spoils the whole list; the valid 100 before it is not kept.
    QTest::newRow(s + "one not a number") << R"({"max_limit":[100,"many"]})" << from << false << QList<double>{};
    // 1e999 is beyond the range of a double, so it cannot serve as a finite limit.
    QTest::newRow(s + "one endless") << R"({"max_limit":[100,"1e999"]})" << from << false << QList<double>{};
  }
  // Absent and null are where the two kinds part: a start reads them as no limits, while an update
  // reports nothing read.
  QTest::newRow("start: absent") << R"({"status":true})" << start << true << QList<double>{};
  QTest::newRow("start: null") << R"({"max_limit":null})" << start << true << QList<double>{};
  QTest::newRow("start: not a list") << R"({"max_limit":100})" << start << false << QList<double>{};
  QTest::newRow("result or bet: absent") << R"({"status":true})" << update << false << QList<double>{};
  QTest::newRow("result or bet: null") << R"({"max_limit":null})" << update << false << QList<double>{};
  QTest::newRow("result or bet: not a list") << R"({"max_limit":100})" << update << false << QList<double>{};
  QTest::newRow("result or bet: an object") << R"({"max_limit":{"0":5}})" << update << false << QList<double>{};
}

void TestKernelPolicies::stakeLimitsByReply() {
  QFETCH(QString, reply);
  QFETCH(int, from);
  QFETCH(bool, read);
  QFETCH(QList<double>, limits);
  const auto r = shell::ServerReply::parse(reply);
  const QString key = QStringLiteral("max_limit");
  // An unreadable start reply throws, whereas an unreadable update returns an empty optional. The
  // row ends here because there is no result to compare.
  if (LimitsReply(from) == LimitsReply::Start && !read) {
    QVERIFY_THROWS_EXCEPTION(shell::ReplyError, games::readLimits(r, key, LimitsReply::Start));
    return;
  }
  const auto got = games::readLimits(r, key, LimitsReply(from));
  QCOMPARE(got.has_value(), read);
  if (read) QCOMPARE(*got, limits);
  // The shorter update reader must agree with the general one on whether the reply held a usable
  // list.
  if (LimitsReply(from) == LimitsReply::Update) QCOMPARE(games::updatedLimits(r).has_value(), read);
}

void TestKernelPolicies::betLayouts() {
  shell::TerminalState st;
  st.uid = 7;
  st.dev = QStringLiteral("2");
  st.game_balance = 90;
  // The order of this layout is the order of the fields in the request. An entry without a kind is
  // filled by its name from the terminal state, the game id or the ticket's totals; the others
  // look up their value or list in `v` under the same name.
  BetLayout layout{{QStringLiteral("uid")},
                   {QStringLiteral("game_id")},
                   {QStringLiteral("dev")},
                   {QStringLiteral("game_play"), BetFieldKind::Value},
                   {QStringLiteral("bet_a"), BetFieldKind::CommaList},
                   {QStringLiteral("bet_b"), BetFieldKind::JsonList},
                   {QStringLiteral("current_balance")},
                   {QStringLiteral("total_bet")},
                   {QStringLiteral("print_stat")}};
  BetValues v;
  // The same kind of list is written in two ways: this one becomes 0,2.5,10 while `bet_b` becomes
  // [1,0] with brackets. Zero stakes keep their place, and whole numbers carry no decimals.
  v.lists.insert(QStringLiteral("bet_a"), {0, 2.5, 10});
  v.lists.insert(QStringLiteral("bet_b"), {1, 0});
  v.values.insert(QStringLiteral("game_play"), QStringLiteral("41"));
  // Matches the two lists together: 12.5 and 1.
  v.totalBet = 13.5;
  v.printStat = 2;
  const auto r = ticketRequest(st, QStringLiteral("99"), layout, v);
  QStringList out;
  // Joining the fields in sequence makes the comparison cover their order as well as their text.
  for (const auto& [k, val] : r.fields) out << k + QLatin1Char('=') + val;
  QCOMPARE(out.join(QLatin1Char('&')),
           QStringLiteral("uid=7&game_id=99&dev=2&game_play=41&bet_a=0,2.5,10&bet_b=[1,0]&current_balance=90"
                          "&total_bet=13.5&print_stat=2"));
  QCOMPARE(r.call, QStringLiteral("bet"));
}

QTEST_GUILESS_MAIN(TestKernelPolicies)
#include "tst_kernel_policies.moc"
