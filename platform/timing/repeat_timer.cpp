/*
 * Ticks are one-shot scheduler tasks that chain: fire books the next deadline, then calls the
 * handlers with the count so far. task_ is nonzero while a tick is booked, and start, stop and
 * fire all go by it. Handlers may hook, unhook, stop or reset from inside a call, so fire books
 * first and walks copies of the hook lists.
 */
#include "platform/timing/repeat_timer.h"

#include <algorithm>

namespace platform {

RepeatTimer::RepeatTimer(Scheduler& scheduler, qint64 periodMs, int repeatCount)
    : scheduler_(scheduler), periodUs_(std::max<qint64>(1, periodMs) * 1000), repeat_(std::max(0, repeatCount)) {}

RepeatTimer::~RepeatTimer() { stop(); }

void RepeatTimer::start() {
  if (running()) return;
  if (repeat_ > 0 && count_ >= repeat_) count_ = 0;  // a finished timer starts over
  // Resuming waits a full period; time that had passed before the stop is not credited.
  nextDueUs_ = scheduler_.nowUs() + periodUs_;
  task_ = scheduler_.schedule(nextDueUs_, 0, [this] { fire(); });
}

void RepeatTimer::stop() {
  if (!task_) return;
  scheduler_.cancel(task_);
  task_ = 0;
}

void RepeatTimer::reset() {
  stop();
  count_ = 0;
}

void RepeatTimer::fire() {
  task_ = 0;
  auto keep = weak_from_this().lock();  // a handler may drop the last owner of this timer
  ++count_;
  const bool last = repeat_ > 0 && count_ >= repeat_;
  if (!last) {
    // Counting from the previous deadline keeps lateness from adding up: started at 0 with a 100
    // ms period, the second tick is due at 200 even if the first ran at 130.
    nextDueUs_ += periodUs_;
    task_ = scheduler_.schedule(nextDueUs_, 0, [this] { fire(); });
  }
  const int ticks = count_;
  auto tickHooks = ticks_;
  for (auto& h : tickHooks) {
    if (!hasTick(h.key)) continue;  // unhooked by an earlier handler of this tick
    h.fn(ticks);
  }
  // A tick handler may have reset or restarted the timer; then count_ or running() has changed and
  // the completion is skipped.
  if (last && count_ == ticks && !running()) {
    auto completeHooks = completes_;
    for (auto& h : completeHooks)
      if (hasComplete(h.key)) h.fn();
  }
}

void RepeatTimer::onTick(const QString& key, std::function<void(int)> fn) {
  if (!hasTick(key)) ticks_.push_back({key, std::move(fn)});
}
void RepeatTimer::offTick(const QString& key) {
  ticks_.erase(std::remove_if(ticks_.begin(), ticks_.end(), [&](auto& h) { return h.key == key; }), ticks_.end());
}
void RepeatTimer::onComplete(const QString& key, std::function<void()> fn) {
  if (!hasComplete(key)) completes_.push_back({key, std::move(fn)});
}
void RepeatTimer::offComplete(const QString& key) {
  completes_.erase(std::remove_if(completes_.begin(), completes_.end(), [&](auto& h) { return h.key == key; }),
                   completes_.end());
}
bool RepeatTimer::hasTick(const QString& key) const {
  return std::any_of(ticks_.begin(), ticks_.end(), [&](auto& h) { return h.key == key; });
}
bool RepeatTimer::hasComplete(const QString& key) const {
  return std::any_of(completes_.begin(), completes_.end(), [&](auto& h) { return h.key == key; });
}

}  // namespace platform
