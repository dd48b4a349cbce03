#include "platform/timing/repeat_timer.h"
#include "platform/timing/scheduler.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

using namespace platform;

class TstTiming : public QObject {
  Q_OBJECT
 private slots:
  void ticksAndCompletionAcrossStopStartReset();
  void hookingIsKeyed();
  void handlerMayReplaceItsOwnTimer();
  void delaysRunInTimeOrderAndCancel();
  void intervalKeepsItsPhase();
  void countdownWithFramesInterleaved();
  void realDriverDoesNotDrift();
  void realDriverCountsFromNowAfterIdle();
  void realFramesCatchUpAtMostASecond();
};

void TstTiming::ticksAndCompletionAcrossStopStartReset() {
  VirtualScheduler s;
  auto t = s.makeTimer(1000, 3);
  QList<int> ticks;
  int completions = 0;
  t->onTick("t", [&](int n) { ticks << n; });
  t->onComplete("c", [&] { ++completions; });
  t->start();
  s.advance(1500);
  QCOMPARE(ticks, QList<int>({1}));
  t->stop();
  s.advance(5000);  // stopped: nothing fires, the count is kept
  QCOMPARE(t->currentCount(), 1);
  t->start();  // resumes with a full period
  s.advance(999);
  QCOMPARE(ticks.size(), 1);
  s.advance(1);
  QCOMPARE(ticks, QList<int>({1, 2}));
  s.advance(1000);
  QCOMPARE(ticks, QList<int>({1, 2, 3}));
  QCOMPARE(completions, 1);
  QVERIFY(!t->running());
  s.advance(10000);
  QCOMPARE(ticks.size(), 3);
  t->reset();
  QCOMPARE(t->currentCount(), 0);
  t->start();
  s.advance(3000);
  QCOMPARE(ticks, QList<int>({1, 2, 3, 1, 2, 3}));
  QCOMPARE(completions, 2);

  // Repeat count 0 runs without end.
  auto endless = s.makeTimer(100, 0);
  int n = 0;
  endless->onTick("t", [&](int) { ++n; });
  endless->start();
  s.advance(10'000);
  QCOMPARE(n, 100);
  QVERIFY(endless->running());
}

void TstTiming::hookingIsKeyed() {
  VirtualScheduler s;
  auto t = s.makeTimer(1000, 0);
  int a = 0, b = 0;
  t->onTick("a", [&](int) { ++a; });
  t->onTick("a", [&](int) { ++a; });  // same handler again: one wiring
  t->onTick("b", [&](int) { ++b; });
  t->start();
  s.advance(1000);
  QCOMPARE(a, 1);
  QCOMPARE(b, 1);
  t->offTick("a");
  t->offTick("missing");  // unhooking what is not hooked does nothing
  s.advance(1000);
  QCOMPARE(a, 1);
  QCOMPARE(b, 2);
  t->onTick("a", [&](int) { ++a; });
  s.advance(1000);
  QCOMPARE(a, 2);
  QCOMPARE(b, 3);
  // A handler that unhooks a later one in the same tick stops it at once.
  t->onTick("c", [&](int) { t->offTick("b"); });
  s.advance(1000);
  QCOMPARE(b, 4);  // b runs before c in hook order
  s.advance(1000);
  QCOMPARE(b, 4);
}

void TstTiming::handlerMayReplaceItsOwnTimer() {
  VirtualScheduler s;
  std::shared_ptr<RepeatTimer> holder = s.makeTimer(1000, 1);
  int done = 0;
  holder->onComplete("c", [&] {
    ++done;
    holder = s.makeTimer(1000, 1);  // drops the timer that is firing
    holder->onComplete("c", [&] { ++done; });
    holder->start();
  });
  holder->start();
  s.advance(2000);
  QCOMPARE(done, 2);
}

void TstTiming::delaysRunInTimeOrderAndCancel() {
  VirtualScheduler s;
  QStringList order;
  s.delay(300, [&] { order << "300"; });
  const TaskId cancelled = s.delay(200, [&] { order << "200"; });
  s.delay(100, [&] {
    order << "100";
    s.delay(50, [&] { order << "150"; });  // queued from inside a task, still in time order
  });
  s.delay(300, [&] { order << "300b"; });  // equal times keep their order
  s.cancel(cancelled);
  QVERIFY(!s.pending(cancelled));
  s.advance(1000);
  QCOMPARE(order, QStringList({"100", "150", "300", "300b"}));
  QCOMPARE(s.nowMs(), 1000);
}

void TstTiming::intervalKeepsItsPhase() {
  VirtualScheduler s;
  QList<qint64> at;
  TaskId id = 0;
  id = s.interval(250, [&] {
    at << s.nowMs();
    if (at.size() == 4) s.cancel(id);
  });
  s.advance(5000);
  QCOMPARE(at, QList<qint64>({250, 500, 750, 1000}));
}

// A 180-tick countdown with frame callbacks running beside it: each second carries 30 frames and
// ticks and frames keep their time order.
void TstTiming::countdownWithFramesInterleaved() {
  VirtualScheduler s;
  auto t = s.makeTimer(1000, 180);
  QList<qint64> tickTimes;
  qint64 framesAtTick90 = -1;
  int lastFrameTime = -1;
  bool ordered = true;
  t->onTick("tick", [&](int n) {
    tickTimes << s.nowMs();
    if (n == 90) framesAtTick90 = static_cast<qint64>(s.framesShown());
  });
  bool completed = false;
  t->onComplete("end", [&] { completed = true; });
  s.onFrame(this, [&] {
    if (s.nowMs() < lastFrameTime) ordered = false;
    lastFrameTime = static_cast<int>(s.nowMs());
  });
  t->start();
  s.advance(180'000);
  QCOMPARE(tickTimes.size(), 180);
  QCOMPARE(tickTimes.first(), 1000);
  QCOMPARE(tickTimes.last(), 180'000);
  QVERIFY(completed);
  QVERIFY(ordered);
  // At equal times what was queued first runs first: tick 90 was queued at 89 s, the frame due at
  // 90 s only at 89.967 s, so the tick sees 2699 frames.
  QCOMPARE(framesAtTick90, 90 * kFrameRate - 1);
  QCOMPARE(s.framesShown(), quint64(180 * kFrameRate));
  s.offFrame(this);
  s.advance(1000);
  QCOMPARE(s.framesShown(), quint64(180 * kFrameRate));
}

// Late handlers must not push later ticks back: each deadline counts from the start, not from the
// moment the previous tick was handled.
void TstTiming::realDriverDoesNotDrift() {
  RealScheduler s;
  auto t = s.makeTimer(200, 4);
  QElapsedTimer clock;
  qint64 lastTickAt = -1;
  t->onTick("slow", [&](int n) {
    lastTickAt = clock.elapsed();
    if (n < 4) QThread::msleep(150);  // a handler that keeps the thread busy
  });
  clock.start();
  t->start();
  QTRY_VERIFY_WITH_TIMEOUT(!t->running(), 5000);
  // Drifting ticks would arrive at 4 x 200 + 3 x 150 = 1250 ms; on time they come at 800 ms.
  QVERIFY2(lastTickAt >= 790 && lastTickAt < 1100, qPrintable(QString::number(lastTickAt)));
}

// After a spell with nothing scheduled, new work counts from the present: a repeating timer's
// ticks come a period apart rather than in a burst making up for the idle time, and a delay
// waits its full length.
void TstTiming::realDriverCountsFromNowAfterIdle() {
  RealScheduler s;
  bool warmed = false;
  s.delay(10, [&] { warmed = true; });
  QTRY_VERIFY_WITH_TIMEOUT(warmed, 5000);
  const qint64 before = s.nowMs();
  QTest::qWait(700);  // idle: events are processed, nothing is due
  QVERIFY2(s.nowMs() - before >= 690, qPrintable(QString::number(s.nowMs() - before)));

  QElapsedTimer clock;
  QList<qint64> ticks;
  qint64 delayedAt = -1;
  auto t = s.makeTimer(100, 5);
  t->onTick("t", [&](int) { ticks << clock.elapsed(); });
  clock.start();
  t->start();
  s.delay(250, [&] { delayedAt = clock.elapsed(); });
  QTRY_VERIFY_WITH_TIMEOUT(!t->running() && delayedAt >= 0, 5000);
  QCOMPARE(ticks.size(), 5);
  QString seen;
  for (qint64 at : ticks) seen += QString::number(at) + QLatin1Char(' ');
  QVERIFY2(ticks.first() >= 95, qPrintable(seen));
  for (int i = 1; i < ticks.size(); ++i) QVERIFY2(ticks[i] - ticks[i - 1] >= 60, qPrintable(seen));
  QVERIFY2(ticks.last() >= 495, qPrintable(seen));
  QVERIFY2(delayedAt >= 245, qPrintable(QString::number(delayedAt)));
}

// A frame that stalls the thread for 1.5 s: the frames whose boundaries passed meanwhile run at
// once afterwards, but no more than a second's worth of them, so a long stall is not replayed.
void TstTiming::realFramesCatchUpAtMostASecond() {
  RealScheduler s;
  QElapsedTimer clock;
  int callbacks = 0;
  qint64 stalledMs = 0;
  qint64 lastMs = -1;
  s.onFrame(this, [&] {
    if (++callbacks == 1) clock.start();
    if (callbacks == 3) {
      QElapsedTimer stall;
      stall.start();
      QThread::msleep(1500);
      stalledMs = stall.elapsed();
    }
    if (clock.elapsed() >= 2500) {
      s.offFrame(this);
      lastMs = clock.elapsed();
    }
  });
  QTRY_VERIFY_WITH_TIMEOUT(lastMs >= 0, 10000);
  // Every boundary from the first frame to the last gets a frame, except what the stall held
  // beyond a second; without catch-up the whole stall would be lost, without the bound none of it.
  const qint64 boundaries = lastMs * kFrameRate / 1000 + 1;
  const qint64 dropped = std::max<qint64>(0, stalledMs * kFrameRate / 1000 - kFrameRate);
  const QString seen = QStringLiteral("%1 frames over %2 boundaries, stalled %3 ms")
                           .arg(callbacks)
                           .arg(boundaries)
                           .arg(stalledMs);
  QVERIFY2(callbacks >= boundaries - dropped - 2 && callbacks <= boundaries - dropped + 2, qPrintable(seen));
}

QTEST_GUILESS_MAIN(TstTiming)
#include "tst_timing.moc"
