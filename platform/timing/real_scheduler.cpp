/*
 * A single-shot timer is kept aimed at the earliest queued task; its timeout runs what is due on
 * the monotonic clock and then aims it again.
 */
#include "platform/timing/scheduler.h"

#include <QElapsedTimer>
#include <QTimer>

#include <climits>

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
    runDue(clockUs());
    impl_->running = false;
    rescheduled();
  });
}

RealScheduler::~RealScheduler() = default;

qint64 RealScheduler::clockUs() const { return impl_ ? impl_->clock.nsecsElapsed() / 1000 : 0; }

void RealScheduler::rescheduled() {
  if (!impl_ || impl_->running) return;
  const qint64 due = nextDueUs();
  if (due < 0) {
    impl_->timer.stop();
    return;
  }
  const qint64 waitUs = due - clockUs();
  // Rounding up keeps the wait from falling short of the due time: 1500 us becomes 2 ms. Overdue
  // work waits 0, and a wait too long for an int is cut to INT_MAX and armed again at that
  // timeout.
  const qint64 waitMs = waitUs <= 0 ? 0 : std::min<qint64>((waitUs + 999) / 1000, INT_MAX);
  impl_->timer.start(static_cast<int>(waitMs));
}

}  // namespace platform
