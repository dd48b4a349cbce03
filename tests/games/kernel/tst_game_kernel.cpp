/*
 * Checks the kernel's countdown, result polling and stake rules through their visible effects:
 * which callbacks ran, in what order, and what is left on the board and in the balance. The
 * time-driven tests run on a virtual scheduler that moves only when the test advances it, so each
 * tick and each repeated ask falls at an exact millisecond. Table-driven tests take their rows
 * from the slot of the same name ending in _data and build fresh objects for each row.
 */
#include "games/kernel/board.h"
#include "games/kernel/draw_countdown.h"
#include "games/kernel/result_request.h"

#include <QtTest>

using namespace games;

class TestGameKernel : public QObject {
  Q_OBJECT
 private slots:
  void marksFireAtOrBelowOncePerPeriod_data();
  void marksFireAtOrBelowOncePerPeriod();
  void countdownReplacedMidPeriod();
  void resultBudget_data();
  void resultBudget();
  void stakeRule_data();
  void stakeRule();
  void doubleKeepsPositionsOverLimit();
};

void TestGameKernel::marksFireAtOrBelowOncePerPeriod_data() {
  QTest::addColumn<QList<int>>("ticks");
  QTest::addColumn<QString>("fired");
  QTest::newRow("every second") << QList<int>{31, 30, 29, 20, 11, 10, 6, 5, 4} << "30 20 10 5";
  // The value falls from 30 to 8, so 20 and 10 are both overdue and fire together at 8, the higher
  // first.
  QTest::newRow("re-sync jumps past 20 and 10") << QList<int>{31, 30, 8, 7, 5} << "30 20 10 5";
  QTest::newRow("jump below every mark") << QList<int>{40, 3, 2, 1} << "30 20 10 5";
  // The first 10 is already at or below 30, 20 and 10, so all three fire at once; the later 9 and
  // 10 add nothing, and 5 is never reached.
  QTest::newRow("no mark twice") << QList<int>{10, 10, 9, 10} << "30 20 10";
}

void TestGameKernel::marksFireAtOrBelowOncePerPeriod() {
  QFETCH(QList<int>, ticks);
  QFETCH(QString, fired);
  QStringList seen;
  CountdownMarks marks;
  std::vector<CountdownMark> list;
  // The marks are listed in ascending order while the expected text runs downward, so the firing
  // order must not depend on the order of the list.
  for (int at : {5, 10, 20, 30}) list.push_back({at, [&seen, at] { seen << QString::number(at); }});
  marks.set(list);
  for (int r : ticks) marks.pass(r);
  QCOMPARE(seen.join(' '), fired);
  // A new period arms every mark again; 25 is at or below 30 only, so just that one fires.
  marks.newPeriod();
  seen.clear();
  marks.pass(25);
  QCOMPARE(seen.join(' '), QStringLiteral("30"));
}

void TestGameKernel::countdownReplacedMidPeriod() {
  platform::VirtualScheduler s;
  DrawCountdown c(s, QStringLiteral("k"));
  QList<int> seen;
  int completes = 0;
  c.setHandlers([&](int r) { seen << r; }, [&] { ++completes; });
  c.replace(5);
  s.advance(2000);
  // Held across the replacement so that the test can ask the old timer itself whether it has
  // stopped.
  auto old = c.timer();
  c.replace(2);  // the old timer must never tick again
  // Five seconds would also cover the three ticks the old timer had left; if it still ran, extra
  // values and a second completion would show up.
  s.advance(5000);
  QCOMPARE(seen, (QList<int>{4, 3, 1, 0}));
  QCOMPARE(completes, 1);
  QVERIFY(!old->running());
}

void TestGameKernel::resultBudget_data() {
  QTest::addColumn<bool>("waitSpends");
  QTest::addColumn<QString>("answers");  // w: wait, f: failure, r: result
  QTest::addColumn<int>("asks");
  QTest::addColumn<bool>("gaveUp");
  QTest::newRow("five waits give up") << true << "wwwww" << 5 << true;
  QTest::newRow("four waits then result") << true << "wwwwr" << 5 << false;
  QTest::newRow("failures and waits share") << true << "wfwff" << 5 << true;
  QTest::newRow("fresh budget per wait") << false << "wwwwwwwr" << 8 << false;
  // Five tries, made whole by each wait: ask 1, the wait brings ask 2, four failures bring asks 3
  // to 6, the second wait brings ask 7, four more failures reach ask 11 and the fifth gives up.
  QTest::newRow("fresh budget, failures spend") << false << "wffffwfffff" << 11 << true;
}

void TestGameKernel::resultBudget() {
  QFETCH(bool, waitSpends);
  QFETCH(QString, answers);
  QFETCH(int, asks);
  QFETCH(bool, gaveUp);
  platform::VirtualScheduler s;
  ResultRequest req(s, {5, waitSpends, 1000}, QStringLiteral("r"));
  int asked = 0;
  bool given = false;
  req.setActions({[&] { ++asked; }, [&] { given = true; }, [] { return true; }});
  req.begin();
  for (QChar a : answers) {
    if (given) break;
    if (a == 'w') {
      req.wait();
      // Stopping one millisecond short proves that the next ask comes at exactly 1000 ms; a wait
      // that spends the last try gives up instead.
      s.advance(999);
      const int before = asked;
      s.advance(1);
      QVERIFY(asked == before + 1 || given);
    } else if (a == 'f') {
      // A failure asks again with no delay, as no time passes here before the next answer.
      req.failed();
    }
  }
  QCOMPARE(asked, asks);
  QCOMPARE(given, gaveUp);
}

void TestGameKernel::stakeRule_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<double>("limit");
  QTest::addColumn<double>("total");
  QTest::addColumn<double>("balance");
  QTest::addColumn<double>("coin");
  QTest::addColumn<int>("outcome");
  QTest::newRow("placed") << 0.0 << 100.0 << 0.0 << 50.0 << 10.0 << int(StakeOutcome::Placed);
  QTest::newRow("exactly the limit") << 90.0 << 100.0 << 90.0 << 50.0 << 10.0 << int(StakeOutcome::Placed);
  QTest::newRow("over the limit") << 95.0 << 100.0 << 95.0 << 50.0 << 10.0 << int(StakeOutcome::DrawLimit);
  QTest::newRow("limit before balance") << 95.0 << 100.0 << 95.0 << 5.0 << 10.0 << int(StakeOutcome::DrawLimit);
  QTest::newRow("balance") << 0.0 << 100.0 << 0.0 << 5.0 << 10.0 << int(StakeOutcome::TopUp);
  // A limit of 0 means no stake at all, not an unlimited one: even a coin of 1 is refused.
  QTest::newRow("no limit sent") << 0.0 << 0.0 << 0.0 << 50.0 << 1.0 << int(StakeOutcome::DrawLimit);
  QTest::newRow("table exactly") << 0.0 << 200000.0 << 99990.0 << 50.0 << 10.0 << int(StakeOutcome::Placed);
  QTest::newRow("table over") << 0.0 << 200000.0 << 99995.0 << 50.0 << 10.0 << int(StakeOutcome::TableLimit);
}

void TestGameKernel::stakeRule() {
  QFETCH(double, value);
  QFETCH(double, limit);
  QFETCH(double, total);
  QFETCH(double, balance);
  QFETCH(double, coin);
  QFETCH(int, outcome);
  Board b(2, {100000});
  b.setLimits({limit, 200000});
  double big = 1e9;
  for (double v = 0; v < value; v += 5) b.stake(0, 5, big);
  // Position 0 already holds `value`, so position 1 fills only the rest up to `total`. Both loops
  // step by 5, so the amounts in the rows must be multiples of 5.
  for (double v = value; v < total; v += 5) b.stake(1, 5, big);
  QCOMPARE(b.total(), total);
  const double before = balance;
  QCOMPARE(int(b.stake(0, coin, balance)), outcome);
  QCOMPARE(balance, outcome == int(StakeOutcome::Placed) ? before - coin : before);
}

void TestGameKernel::doubleKeepsPositionsOverLimit() {
  Board b(3, {100000});
  b.setLimits({100, 30, 100});
  double balance = 100;
  b.stake(0, 20, balance);
  b.stake(1, 20, balance);
  // Position 1 would reach 40 against its limit of 30 and stays at 20; position 0 still doubles
  // for 20, taking the balance from 60 to 40.
  auto out = b.doubleAll(balance);
  QCOMPARE(int(out.kind), int(DoubleOutcome::Doubled));
  QCOMPARE(out.refused, QList<int>{1});
  QCOMPARE(b.at(0).value, 40.0);
  QCOMPARE(b.at(1).value, 20.0);
  QCOMPARE(balance, 40.0);
  QCOMPARE(b.total(), 60.0);
}

QTEST_GUILESS_MAIN(TestGameKernel)
#include "tst_game_kernel.moc"
