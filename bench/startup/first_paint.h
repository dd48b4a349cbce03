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
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace bench_startup {

// A shown window is painted from the event loop once the window system has exposed it; a
// repaint() asked for before that paints nothing. The paint and its flush to the window run
// inside the window's expose or update event: the frame is shown when such an event returns with
// the viewport painted, and the wait ends there, before anything the paint left for later runs.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* viewport) : viewport_(viewport), window_(viewport->window()->windowHandle()) {
    viewport_->installEventFilter(this);
    if (window_) window_->installEventFilter(this);
  }
  ~FirstPaint() override {
    viewport_->removeEventFilter(this);
    if (window_) window_->removeEventFilter(this);
  }
  void wait() {
    if (!shown_) loop_.exec();
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == viewport_ && e->type() == QEvent::Paint) painted_ = true;
    if (watched == window_ && !delivering_ && !shown_ &&
        (e->type() == QEvent::Expose || e->type() == QEvent::UpdateRequest)) {
      delivering_ = true;
      QCoreApplication::sendEvent(window_, e);
      delivering_ = false;
      if (painted_) {
        shown_ = true;
        loop_.quit();
      }
      return true;
    }
    return false;
  }

 private:
  QWidget* viewport_;
  QWindow* window_;
  QEventLoop loop_;
  bool painted_ = false;
  bool delivering_ = false;
  bool shown_ = false;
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
