#include "shell/launchers/countdown.h"

#include <algorithm>

namespace shell {

void Countdown::stop() {
  if (!timer_) return;
  timer_->stop();
  timer_->offTick(tickName_);
  timer_->offComplete(completeName_);
}

void Countdown::replace(platform::Scheduler& scheduler, int seconds) {
  stop();
  const int n = std::max(1, seconds);
  *left_ = n;
  *remaining_ = n;
  timer_ = scheduler.makeTimer(1000, n);
  hook();
  timer_->start();
}

void Countdown::placeholder(platform::Scheduler& scheduler, qint64 periodMs, int repeatCount) {
  stop();
  timer_ = scheduler.makeTimer(periodMs, repeatCount);
}

void Countdown::hook() {
  // The handlers are looked up at each event, so a game that installs them later still runs.
  timer_->onTick(tickName_, [this](int ticks) {
    if (onTick)
      onTick(ticks);
    else
      *remaining_ = *left_ - ticks;
  });
  timer_->onComplete(completeName_, [this] {
    if (onComplete) onComplete();
  });
}

}  // namespace shell
