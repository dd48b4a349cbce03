// A visit owns what the game starts on its screen and drops replies of earlier visits and draws;
// the draw shows (slowing spin, tween sequence, win display) run on it.
#include "games/kernel/frame_spin.h"
#include "games/kernel/tween_sequence.h"
#include "games/kernel/visit.h"
#include "games/kernel/win_display.h"
#include "platform/display/stage.h"

#include <QtTest>

using namespace games;

// Each test has its own VirtualScheduler, whose clock moves only when the test calls advance().
// The times checked below are therefore exact, and none of the tests waits in real time.
class TestVisitAndShows : public QObject {
  Q_OBJECT
 private slots:
  void endingCancelsEverythingItStarted();
  void repliesOfEarlierVisitsAndDrawsAreDropped_data();
  void repliesOfEarlierVisitsAndDrawsAreDropped();
  void slowingSpinLandsOnceWithOneMark_data();
  void slowingSpinLandsOnceWithOneMark();
  void winDisplaySequence_data();
  void winDisplaySequence();
  void tweenSequenceRunsInOrderAndStopsOnLeaving();
  void scaleAxesTweenApart();
};

// Starts one thing of each kind the visit offers (delay, interval, timer, frame handler, tween),
// then ends the visit before the clock has moved. Whatever outlived end() would leave its name in
// ran, or move the node, during the 2000 ms that follow.
void TestVisitAndShows::endingCancelsEverythingItStarted() {
  platform::VirtualScheduler s;
  platform::Stage stage(s);
  stage.show(QStringLiteral("screen"));
  platform::Node* n = stage.screenRoot()->add(QStringLiteral("n"));
  Visit v(s, [] { return true; });
  v.begin();
  QStringList ran;
  v.delay(100, [&] { ran << "delay"; });
  v.interval(100, [&] { ran << "interval"; });
  auto timer = v.timer(100, 0);
  timer->onTick(QStringLiteral("k"), [&](int) { ran << "timer"; });
  timer->start();
  // Only the address of key matters: it names the frame handler.
  int key = 0;
  v.onFrame(&key, [&] { ran << "frame"; });
  v.tweens().to(n, platform::TweenTo{.x = 500}, 1000);
  v.end();
  s.advance(2000);
  QVERIFY(ran.isEmpty());
  QCOMPARE(n->x(), 0.0);
  QVERIFY(!timer->running());
}

// The two kinds of reply differ in the "d" rows: a next draw drops a reply that belongs to the
// draw and keeps one that belongs to the visit.
void TestVisitAndShows::repliesOfEarlierVisitsAndDrawsAreDropped_data() {
  QTest::addColumn<int>("belongs");
  QTest::addColumn<QString>("between");  // v: a new visit, d: a new draw, h: the screen hidden
  QTest::addColumn<bool>("acted");
  QTest::newRow("same visit") << int(Belongs::Visit) << "" << true;
  QTest::newRow("visit reply, next draw") << int(Belongs::Visit) << "d" << true;
  QTest::newRow("draw reply, next draw") << int(Belongs::Draw) << "d" << false;
  QTest::newRow("next visit") << int(Belongs::Visit) << "v" << false;
  QTest::newRow("screen hidden") << int(Belongs::Draw) << "h" << false;
}

void TestVisitAndShows::repliesOfEarlierVisitsAndDrawsAreDropped() {
  QFETCH(int, belongs);
  QFETCH(QString, between);
  QFETCH(bool, acted);
  platform::VirtualScheduler s;
  bool shown = true;
  Visit v(s, [&] { return shown; });
  v.begin();
  int always = 0;
  // The handlers are made before the change in between, so they carry the visit and draw they were
  // asked in. The last argument must run even when the reply is dropped.
  shell::GuardedHandlers h = v.guard({}, Belongs(belongs), [&] { ++always; });
  if (between == "v") v.begin();
  if (between == "d") v.nextDraw();
  if (between == "h") shown = false;
  QCOMPARE(h.screenShown(), acted);
  QCOMPARE(always, 1);  // the in-flight flag clears whatever the screen
}

void TestVisitAndShows::slowingSpinLandsOnceWithOneMark_data() {
  QTest::addColumn<int>("landAfter");  // frames before the result is in
  QTest::newRow("result in before the spin") << 0;
  QTest::newRow("result while the wheel waits") << 45;
}

// The result comes either before the spin starts or at frame 45 of its run. In both cases the
// wheel must slow down in full from there, land once and pass its mark once.
void TestVisitAndShows::slowingSpinLandsOnceWithOneMark() {
  QFETCH(int, landAfter);
  platform::VirtualScheduler s;
  Visit v(s, [] { return true; });
  v.begin();
  double angle = 0;
  int marks = 0, landed = 0;
  // Going from 20 down to 2 in steps of 0.1 takes (20 - 2) / 0.1 = 180 reductions. With the frame
  // at the starting speed that makes the 181 frames expected below.
  SlowingSpin spin({20, 0.1, 2, 15}, {[&](double step) { angle += step; }, [&] { ++marks; }});
  spin.restart();
  if (landAfter == 0) spin.land();
  runSpin(v, spin, [&] { ++landed; });
  const auto frames = [&] { return s.framesShown(); };
  const auto start = frames();
  // The cap of 1000 frames turns a spin that never lands into a failed check instead of an endless
  // loop.
  while (!landed && frames() - start < 1000) {
    if (landAfter && frames() - start == std::uint64_t(landAfter)) spin.land();
    // The division drops the fraction, so the added millisecond makes each step at least one whole
    // frame long.
    s.advance(1000 / platform::kFrameRate + 1);
  }
  QCOMPARE(landed, 1);
  QCOMPARE(marks, 1);
  // 181 slowing frames from 20 down to 2, after the frames that waited at full speed.
  QCOMPARE(int(frames() - start), landAfter + 181);
  QVERIFY(!v.hasFrame(&spin));
  // A further second shows that the landing callback does not come again.
  s.advance(1000);
  QCOMPARE(landed, 1);
}

// With a win, the pop-up comes 1700 ms after the start and the end 4000 ms later. Without one
// there is only the end, at 3000 ms. Leaving at 2000 falls between pop-up and end, so the end must
// be missing.
void TestVisitAndShows::winDisplaySequence_data() {
  QTest::addColumn<double>("won");
  QTest::addColumn<qint64>("leaveAt");  // 0: stays
  QTest::addColumn<QString>("steps");
  QTest::newRow("win") << 50.0 << qint64(0) << "shower@0 popup@1700 end@5700";
  QTest::newRow("no win") << 0.0 << qint64(0) << "end@3000";
  QTest::newRow("left during the pop-up") << 50.0 << qint64(2000) << "shower@0 popup@1700";
}

void TestVisitAndShows::winDisplaySequence() {
  QFETCH(double, won);
  QFETCH(qint64, leaveAt);
  QFETCH(QString, steps);
  platform::VirtualScheduler s;
  Visit v(s, [] { return true; });
  v.begin();
  QStringList seen;
  // Makes a callback that logs its name with the virtual time. The scheduler is new in each row,
  // so the times count from the start of the display.
  auto at = [&](const char* what) {
    return [&seen, &s, what] { seen << QStringLiteral("%1@%2").arg(what).arg(s.nowMs()); };
  };
  WinDisplay d(v, {}, {at("shower"), at("popup"), at("end")});
  d.start(won);
  if (leaveAt) {
    s.advance(leaveAt);
    v.end();
  }
  s.advance(10000);
  QCOMPARE(seen.join(' '), steps);
}

// The first sequence takes 300 + 200 + 300 = 800 ms, the time the closing callback checks. The
// call after the first tween must read x at its full 100, which shows that a step waits for the
// one before it.
void TestVisitAndShows::tweenSequenceRunsInOrderAndStopsOnLeaving() {
  platform::VirtualScheduler s;
  platform::Stage stage(s);
  stage.show(QStringLiteral("screen"));
  platform::Node* n = stage.screenRoot()->add(QStringLiteral("card"));
  Visit v(s, [] { return true; });
  v.begin();
  QStringList log;
  TweenSequence(v)
      .tween(n, platform::TweenTo{.x = 100}, 300, platform::Ease::Linear)
      .call([&] { log << QStringLiteral("x %1").arg(n->x()); })
      .pause(200)
      .tween(n, platform::TweenTo{.y = 50}, 300)
      .run([&] { log << QStringLiteral("done at %1").arg(s.nowMs() >= 800); });
  s.advance(2000);
  QCOMPARE(log, (QStringList{"x 100", "done at 1"}));
  QCOMPARE(n->y(), 50.0);

  log.clear();
  // x starts at 100 from the first sequence. The visit ends 100 ms into a 300 ms tween, so x stops
  // part of the way to 0 and the call behind the tween never runs.
  TweenSequence(v).tween(n, platform::TweenTo{.x = 0}, 300).call([&] { log << "never"; }).run();
  s.advance(100);
  v.end();
  s.advance(1000);
  QVERIFY(log.isEmpty());
  QVERIFY(n->x() > 0);
}

// Two tweens on one node, one for each scale axis, must neither cancel nor overwrite each other,
// though they differ in length and curve.
void TestVisitAndShows::scaleAxesTweenApart() {
  platform::VirtualScheduler s;
  platform::Stage stage(s);
  stage.show(QStringLiteral("screen"));
  platform::Node* n = stage.screenRoot()->add(QStringLiteral("card"));
  platform::Tweener t(s);
  t.to(n, platform::TweenTo{.scaleX = 0}, 300, platform::Ease::Linear);
  t.to(n, platform::TweenTo{.scaleY = 2}, 600);  // the default curve
  // At 340 ms the 300 ms tween is over and the 600 ms one is still under way: 1 + (1 - (1 -
  // 340/600)²) is about 1.81, inside the range checked.
  s.advance(300 + 40);
  QCOMPARE(n->scaleX(), 0.0);
  QVERIFY(n->scaleY() > 1.5 && n->scaleY() < 2);  // quadratic ease-out is past the linear 1.5
  s.advance(400);
  QCOMPARE(n->scaleY(), 2.0);
  QCOMPARE(n->scaleX(), 0.0);
}

QTEST_MAIN(TestVisitAndShows)
#include "tst_visit_and_shows.moc"
