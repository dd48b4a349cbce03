#pragma once
// Shared by bench_startup and bench_startup_bare: running a window to its first real paint, the
// bare reference window, and ending the process there so no tear-down is counted.
#include "platform/display/stage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace bench_startup {

// A shown window is painted from the event loop once the window system has exposed it; a
// repaint() asked for before that paints nothing. Runs the loop until the widget's first paint
// is through.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  void wait() {
    if (!painted_) loop_.exec();
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == widget_ && e->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      widget_->removeEventFilter(this);
      // Quit once the paint and its flush to the window are done.
      QMetaObject::invokeMethod(&loop_, &QEventLoop::quit, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget* widget_;
  QEventLoop loop_;
  bool painted_ = false;
};

inline void waitForFirstFrame(QWidget* viewport) {
  FirstPaint first(viewport);
  viewport->update();
  first.wait();
}

[[noreturn]] inline void endNow() {
  std::fflush(nullptr);
  std::_Exit(0);
}

// A bare Qt window drawn the same way: one scene of one picture, its first frame painted, in a
// window of the size the terminal's window has here (the design size, as the kiosk shows a
// window that is not full screen); `withText` adds one text field, so the reference pays Qt's
// font set-up as every screen with a text does.
[[noreturn]] inline void bareWindow(bool withText) {
  QGraphicsScene scene(0, 0, platform::kDesignSize.width(), platform::kDesignSize.height());
  QPixmap picture(platform::kDesignSize);
  picture.fill(Qt::darkBlue);
  scene.addPixmap(picture);
  if (withText) scene.addWidget(new QLineEdit(QStringLiteral("demo")));
  QGraphicsView view(&scene);
  view.setFrameShape(QFrame::NoFrame);
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view.resize(platform::kDesignSize);
  view.show();
  view.fitInView(scene.sceneRect());
  waitForFirstFrame(view.viewport());
  endNow();
}

}  // namespace bench_startup
