// A spin counted in frames keeps its wall duration on the real clock when every paint of the
// stage costs more than a frame: the frames whose boundaries passed during a paint run at once
// after it, and the stage paints once for them.
#include "games/kernel/frame_spin.h"
#include "platform/display/stage.h"
#include "platform/timing/scheduler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

using namespace platform;

namespace {

class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

class TstSpinOnWallTime : public QObject {
  Q_OBJECT
 private slots:
  void spinEndsOnTimeUnderSlowPaints();
};

void TstSpinOnWallTime::spinEndsOnTimeUnderSlowPaints() {
  RealScheduler scheduler;
  Stage stage(scheduler);
  stage.addDesign(QStringLiteral("spin"), [](Node& root) {
    auto* wheel = root.add(QStringLiteral("wheel"));
    const QRectF r(-100, -100, 200, 200);
    Look look{{}, r, [r](QPainter& p) {
                QThread::msleep(80);  // a paint dearer than two frames
                p.fillRect(r, Qt::red);
              }};
    look.live = true;
    wheel->addLook(look);
    wheel->setPos(683, 384);
  });
  stage.show(QStringLiteral("spin"));
  StageView view(stage);
  PaintCounter counter;
  view.viewport()->installEventFilter(&counter);
  view.resize(kDesignSize);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  QTest::qWait(200);

  Control wheel = stage.find(QStringLiteral("wheel"));
  games::Visit visit(scheduler, [] { return true; });
  visit.begin();
  QElapsedTimer clock;
  int frames = 0;
  int paintsAtStart = 0;
  qint64 landedAtMs = -1;
  games::SlowingSpin spin({10, 0.25, 1, 5}, {[&](double step) {
                                               if (frames++ == 0) {
                                                 clock.start();
                                                 paintsAtStart = counter.paints;
                                               }
                                               wheel.setRotation(wheel.rotation() + step);
                                             },
                                             {}});
  spin.restart();
  spin.land();
  games::runSpin(visit, spin, [&] { landedAtMs = clock.elapsed(); });
  QTRY_VERIFY_WITH_TIMEOUT(landedAtMs >= 0, 20000);
  const int paints = counter.paints - paintsAtStart;

  // The last frame is due (frames - 1) frame times after the first; with catch-up it runs within
  // a frame (plus the paint it waited behind and some scheduling slack) of its boundary. Without
  // catch-up each frame waits for a paint: 37 frames would take 3 s.
  const double nominalMs = (frames - 1) * 1000.0 / kFrameRate;
  const double slackMs = 1000.0 / kFrameRate + 80 + 250;
  const QString seen = QStringLiteral("%1 frames, %2 paints, landed after %3 ms, nominal %4 ms")
                           .arg(frames)
                           .arg(paints)
                           .arg(landedAtMs)
                           .arg(nominalMs);
  QCOMPARE(frames, 37);
  QVERIFY2(paints > 0 && paints * 2 < frames, qPrintable(seen));  // several frames per paint
  QVERIFY2(landedAtMs <= nominalMs + slackMs, qPrintable(seen));
}

QTEST_MAIN(TstSpinOnWallTime)
#include "tst_spin_on_wall_time.moc"
