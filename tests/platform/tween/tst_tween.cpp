// Tweens and delayed calls on virtual time, beside repeating timers and frame callbacks.
#include "platform/display/stage.h"
#include "platform/timing/repeat_timer.h"
#include "platform/timing/scheduler.h"
#include "platform/tween/tween.h"

#include <QTest>

using namespace platform;

// Lets an Ease be stored in a test data column and fetched from it again.
Q_DECLARE_METATYPE(platform::Ease)

class TstTween : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void easeCurves_data();
  void easeCurves();
  void movesEveryValueAndEndsOnce_data();
  void movesEveryValueAndEndsOnce();
  void delayedTweenStartsFromWhereTheControlIs();
  void endCallbackMayChainTheNextTween();
  void stopAllStopsOneControlsTweens();
  void delayedCallsRunAndCancel();
  void deletedControlEndsItsTween();
  void countdownFramesAndTweensInterleave();

 private:
  Node* node(const QString& name) { return stage_->screenRoot()->add(name); }
  // The stage and the tweener are built on the scheduler, so it is declared first and destroyed
  // last.
  std::unique_ptr<VirtualScheduler> sched_;
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<Tweener> tweens_;
};

// Runs before every data row, so virtual time starts anew and no tween is left over from another
// test.
void TstTween::init() {
  sched_ = std::make_unique<VirtualScheduler>();
  stage_ = std::make_unique<Stage>(*sched_);
  tweens_ = std::make_unique<Tweener>(*sched_);
  stage_->show("screen");
}

// The reverse of the order in init, so the scheduler outlives what was built on it.
void TstTween::cleanup() {
  tweens_.reset();
  stage_.reset();
  sched_.reset();
}

void TstTween::easeCurves_data() {
  QTest::addColumn<Ease>("ease");
  QTest::addColumn<double>("t");
  QTest::addColumn<double>("value");
  struct Row {
    const char* name;
    Ease e;
    double quarter, half, threeQuarters;
  };
  // Worked out by hand from the powers: quint in at 1/4 is (1/4)^5 = 1/1024 and at 3/4 it is
  // 243/1024. The out curves are the in curves mirrored, 1 - (1 - t)^5. The first half of quint
  // in-out is 16 t^5, which gives 16/1024 at 1/4.
  const Row rows[] = {
      {"linear", Ease::Linear, 0.25, 0.5, 0.75},
      {"quad in", Ease::QuadIn, 0.0625, 0.25, 0.5625},
      {"quad out", Ease::QuadOut, 0.4375, 0.75, 0.9375},
      {"quad in-out", Ease::QuadInOut, 0.125, 0.5, 0.875},
      {"quint in", Ease::QuintIn, 1.0 / 1024, 1.0 / 32, 243.0 / 1024},
      {"quint out", Ease::QuintOut, 1 - 243.0 / 1024, 1 - 1.0 / 32, 1 - 1.0 / 1024},
      {"quint in-out", Ease::QuintInOut, 16.0 / 1024, 0.5, 1 - 16.0 / 1024},
  };
  for (const Row& r : rows) {
    QTest::addRow("%s at 0", r.name) << r.e << 0.0 << 0.0;
    QTest::addRow("%s at 1/4", r.name) << r.e << 0.25 << r.quarter;
    QTest::addRow("%s at 1/2", r.name) << r.e << 0.5 << r.half;
    QTest::addRow("%s at 3/4", r.name) << r.e << 0.75 << r.threeQuarters;
    QTest::addRow("%s at 1", r.name) << r.e << 1.0 << 1.0;
    // Time past the end is held at the final value, so a late frame cannot overshoot the target.
    QTest::addRow("%s past the end", r.name) << r.e << 1.5 << 1.0;
  }
}

void TstTween::easeCurves() {
  QFETCH(Ease, ease);
  QFETCH(double, t);
  QFETCH(double, value);
  QVERIFY2(qAbs(platform::ease(ease, t) - value) < 1e-12,
           qPrintable(QStringLiteral("%1 instead of %2").arg(platform::ease(ease, t)).arg(value)));
}

void TstTween::movesEveryValueAndEndsOnce_data() {
  QTest::addColumn<Ease>("ease");
  QTest::newRow("linear") << Ease::Linear;
  QTest::newRow("quad out") << Ease::QuadOut;
  QTest::newRow("quint in-out") << Ease::QuintInOut;
}

void TstTween::movesEveryValueAndEndsOnce() {
  QFETCH(Ease, ease);
  Node* n = node("coin");
  n->setPos(100, 200);
  int ends = 0;
  // The values are x, y, one scale for both axes, rotation and opacity, in that order.
  tweens_->to(n, TweenTo{400, 500, 2.0, 90, 0.0}, 600, ease, [&] { ++ends; });
  QCOMPARE(tweens_->running(), 1);
  sched_->advance(300);  // frame 9 of a 600 ms tween: exactly halfway
  // Half the time is not always half the way: k is 0.5 for linear and quint in-out but 0.75 for
  // quad out, which puts x at 100 + 300 * 0.75 = 325.
  const double k = platform::ease(ease, 0.5);
  QVERIFY(qAbs(n->x() - (100 + 300 * k)) < 1e-6);
  QVERIFY(qAbs(n->y() - (200 + 300 * k)) < 1e-6);
  QVERIFY(qAbs(n->scaleX() - (1 + k)) < 1e-6);
  QVERIFY(qAbs(n->rotation() - 90 * k) < 1e-6);
  QVERIFY(qAbs(n->opacity() - (1 - k)) < 1e-6);
  QCOMPARE(ends, 0);
  sched_->advance(300);
  QCOMPARE(n->x(), 400.0);
  QCOMPARE(n->y(), 500.0);
  QCOMPARE(n->scaleX(), 2.0);
  QCOMPARE(n->scaleY(), 2.0);
  QCOMPARE(n->rotation(), 90.0);
  QCOMPARE(n->opacity(), 0.0);
  QCOMPARE(ends, 1);
  QCOMPARE(tweens_->running(), 0);
  sched_->advance(1000);
  QCOMPARE(ends, 1);
  QVERIFY(!sched_->hasFrameCallback(tweens_.get()));  // no frames are asked for when idle
}

void TstTween::delayedTweenStartsFromWhereTheControlIs() {
  Node* n = node("card");
  n->setPos(0, 0);
  // The last argument is the delay: the tween begins at 500 ms and ends at 800 ms.
  tweens_->to(n, TweenTo{.x = 100}, 300, Ease::Linear, {}, 500);
  sched_->advance(400);
  QCOMPARE(n->x(), 0.0);
  n->setX(40);  // moved by the game before the tween begins
  n->setY(7);
  sched_->advance(300);  // 200 of its 300 ms
  // The start value is taken when the tween begins, not when it is asked for: from 40, two thirds
  // of the way to 100 is 40 + 60 * 2/3 = 80. Starting from the old 0 would give about 67.
  QVERIFY(qAbs(n->x() - 80) < 1e-6);
  QCOMPARE(n->y(), 7.0);  // values the tween does not name stay as they are
  sched_->advance(100);
  QCOMPARE(n->x(), 100.0);
}

void TstTween::endCallbackMayChainTheNextTween() {
  Node* n = node("ball");
  QList<qint64> ends;
  // The second tween is added while the first is being ended, so the tweener must bear a change to
  // its tweens at that moment. It counts from 200 ms and ends at 400 ms.
  tweens_->to(n, TweenTo{.y = 100}, 200, Ease::QuadIn, [&] {
    ends << sched_->nowMs();
    tweens_->to(n, TweenTo{.y = 0}, 200, Ease::QuadOut, [&] { ends << sched_->nowMs(); });
  });
  sched_->advance(200);
  QCOMPARE(n->y(), 100.0);
  sched_->advance(100);
  QVERIFY(n->y() > 0 && n->y() < 100);
  sched_->advance(200);
  QCOMPARE(n->y(), 0.0);
  QCOMPARE(ends, (QList<qint64>{200, 400}));
}

void TstTween::stopAllStopsOneControlsTweens() {
  Node* a = node("a");
  Node* b = node("b");
  bool aEnded = false, bEnded = false;
  tweens_->to(a, TweenTo{.x = 300}, 300, Ease::Linear, [&] { aEnded = true; });
  // Due to begin at 100 ms, the moment of stopAll. It must be dropped with the running one, so the
  // opacity stays at 1 and its end callback never runs.
  tweens_->to(
      a, TweenTo{.alpha = 0}, 300, Ease::Linear, [&] { aEnded = true; }, 100);
  tweens_->to(b, TweenTo{.x = 300}, 300, Ease::Linear, [&] { bEnded = true; });
  sched_->advance(100);
  tweens_->stopAll(a);
  const double aX = a->x();
  QVERIFY(aX > 0 && aX < 300);
  // Only the tween of b is left, and it goes on to its end undisturbed.
  QCOMPARE(tweens_->running(), 1);
  sched_->advance(500);
  QCOMPARE(a->x(), aX);
  QCOMPARE(a->opacity(), 1.0);
  QVERIFY(!aEnded);
  QCOMPARE(b->x(), 300.0);
  QVERIFY(bEnded);
}

void TstTween::delayedCallsRunAndCancel() {
  QStringList log;
  tweens_->delayedCall(300, [&] { log << QStringLiteral("late %1").arg(sched_->nowMs()); });
  // The id belongs to the scheduler, so the call is cancelled there and not through the tweener.
  const TaskId cancelled = tweens_->delayedCall(200, [&] { log << "cancelled"; });
  tweens_->delayedCall(100, [&] { log << QStringLiteral("early %1").arg(sched_->nowMs()); });
  sched_->cancel(cancelled);
  sched_->advance(1000);
  QCOMPARE(log, (QStringList{"early 100", "late 300"}));

  log.clear();
  tweens_->delayedCall(100, [&] { log << "never"; });
  tweens_->to(node("x"), TweenTo{.x = 10}, 100, Ease::Linear, [&] { log << "never end"; });
  // Drops waiting delayed calls as well as tweens, and runs no end callback.
  tweens_->stopEverything();
  sched_->advance(1000);
  QVERIFY(log.isEmpty());
}

void TstTween::deletedControlEndsItsTween() {
  Node* n = node("gone");
  bool ended = false;
  tweens_->to(n, TweenTo{.x = 100}, 300, Ease::Linear, [&] { ended = true; });
  sched_->advance(100);
  // Deleted in the middle of its tween. The tweener must not touch the control again, must not
  // report an end, and must no longer count the tween as running.
  delete n;
  sched_->advance(500);
  QVERIFY(!ended);
  QCOMPARE(tweens_->running(), 0);
}

// A 180-tick countdown with frame callbacks and a tween started on every tick: each second has
// 30 frames, each tween ends 500 ms after its tick, before the next tick. A tick runs just before
// the frame of the same instant (it was queued first), so 16 frames pass from tick to end.
void TstTween::countdownFramesAndTweensInterleave() {
  Node* hand = node("hand");
  auto timer = sched_->makeTimer(1000, 180);
  QStringList order;
  QList<int> framesTickToEnd, framesTickToTick;
  quint64 framesAtTick = 0, framesAtLastTick = 0;
  int frameCalls = 0;
  // The callback refers to a local variable, so the scheduler must not be advanced once this
  // method has returned. The cleanup then destroys it.
  sched_->onFrame(this, [&] { ++frameCalls; });
  timer->onTick("spin", [&](int n) {
    order << QStringLiteral("tick %1").arg(n);
    framesAtTick = sched_->framesShown();
    // The first tick has none before it to measure from, which is why 180 ticks give 179
    // distances.
    if (n > 1) framesTickToTick << int(framesAtTick - framesAtLastTick);
    framesAtLastTick = framesAtTick;
    // n is copied because the tick handler has long returned when the tween ends 500 ms later.
    // What is captured by reference belongs to the test method and is still there.
    tweens_->to(hand, TweenTo{.rotation = n * 2.0}, 500, Ease::QuadOut, [&, n] {
      order << QStringLiteral("end %1").arg(n);
      // For tick 1, 29 frames have been shown at 1000 ms and 45 at 1500 ms, so the difference is
      // 16.
      framesTickToEnd << int(sched_->framesShown() - framesAtTick);
      QCOMPARE(sched_->nowMs(), qint64(n) * 1000 + 500);
    });
  });
  timer->onComplete("done", [&] { order << "complete"; });
  timer->start();
  // The extra second lets the tween of tick 180 end at 180,500 ms. It also adds 30 frames, hence
  // 181 seconds' worth of frame calls below.
  sched_->advance(180'000 + 1000);

  QStringList expected;
  for (int n = 1; n <= 180; ++n) expected << QStringLiteral("tick %1").arg(n) << QStringLiteral("end %1").arg(n);
  expected.insert(expected.size() - 1, "complete");  // right after the last tick, before its tween ends
  QCOMPARE(order, expected);
  QCOMPARE(framesTickToEnd, QList<int>(180, 16));
  QCOMPARE(framesTickToTick, QList<int>(179, kFrameRate));
  // The last tween aims at 180 * 2 degrees. The angle is kept as 360 and not wrapped round to 0.
  QCOMPARE(hand->rotation(), 360.0);
  QCOMPARE(frameCalls, 181 * kFrameRate);
  QVERIFY(!timer->running());
}

QTEST_MAIN(TstTween)
#include "tst_tween.moc"
