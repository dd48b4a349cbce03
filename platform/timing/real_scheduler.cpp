#include "platform/timing/scheduler.h"

#include <QElapsedTimer>
#include <QTimer>

namespace platform {

struct RealScheduler::Impl {
  QElapsedTimer clock;
  QTimer timer;
  bool running = false;  // inside runDue: re-arming waits until it returns
};

RealScheduler::RealScheduler() : impl_(std::make_unique<Impl>()) {
  impl_->clock.start();
  impl_->timer.setSingleShot(true);
  impl_->timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&impl_->timer, &QTimer::timeout, [this] {
    impl_->running = true;
    runDue(impl_->clock.nsecsElapsed() / 1000);
    impl_->running = false;
    rescheduled();
  });
}

RealScheduler::~RealScheduler() = default;

void RealScheduler::rescheduled() {
  if (!impl_ || impl_->running) return;
  const qint64 due = nextDueUs();
  if (due < 0) {
    impl_->timer.stop();
    return;
  }
  const qint64 nowUs = impl_->clock.nsecsElapsed() / 1000;
  setNow(std::max(this->nowUs(), nowUs));
  const qint64 waitUs = due - nowUs;
  impl_->timer.start(static_cast<int>(waitUs <= 0 ? 0 : (waitUs + 999) / 1000));
}

}  // namespace platform
