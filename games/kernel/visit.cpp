/*
 * Records what is started for a visit so that end() can cancel it together, and numbers visits and
 * draws so that late replies can be told from current ones. begin() ends the earlier visit before
 * counting up, and the destructor ends the last. Handlers wrapped by guard() are tested against
 * the tag taken when they were wrapped, not the one in force when the reply comes.
 */
#include "games/kernel/visit.h"

#include <algorithm>

namespace games {

Visit::Visit(platform::Scheduler& scheduler, std::function<bool()> shown)
    : scheduler_(scheduler), shown_(std::move(shown)), tweens_(std::make_unique<platform::Tweener>(scheduler)) {}

Visit::~Visit() { end(); }

void Visit::begin() {
  end();
  ++visit_;
  draw_ = 0;
  showing_ = false;
  restartPending_ = false;
}

void Visit::end() {
  for (platform::TaskId id : tasks_) scheduler_.cancel(id);
  tasks_.clear();
  // Timers are held weakly, so one already released by its owners is skipped.
  for (const auto& w : timers_)
    if (auto t = w.lock()) t->stop();
  timers_.clear();
  for (const void* key : frames_) scheduler_.offFrame(key);
  frames_.clear();
  tweens_->stopEverything();
}

platform::TaskId Visit::delay(qint64 ms, std::function<void()> fn) {
  // Spent delays leave the list as it grows, so a long visit keeps it short.
  std::erase_if(tasks_, [this](platform::TaskId id) { return !scheduler_.pending(id); });
  const platform::TaskId id = scheduler_.delay(ms, std::move(fn));
  tasks_.push_back(id);
  return id;
}

platform::TaskId Visit::interval(qint64 ms, std::function<void()> fn) {
  const platform::TaskId id = scheduler_.interval(ms, std::move(fn));
  tasks_.push_back(id);
  return id;
}

void Visit::cancel(platform::TaskId id) {
  if (!id) return;
  scheduler_.cancel(id);
  std::erase(tasks_, id);
}

std::shared_ptr<platform::RepeatTimer> Visit::timer(qint64 periodMs, int repeatCount) {
  std::erase_if(timers_, [](const auto& w) { return w.expired(); });
  auto t = scheduler_.makeTimer(periodMs, repeatCount);
  timers_.push_back(t);
  return t;
}

void Visit::onFrame(const void* key, std::function<void()> fn) {
  scheduler_.onFrame(key, std::move(fn));
  if (std::find(frames_.begin(), frames_.end(), key) == frames_.end()) frames_.push_back(key);
}

void Visit::offFrame(const void* key) {
  scheduler_.offFrame(key);
  std::erase(frames_, key);
}

std::function<bool()> Visit::stillCurrent(Belongs b) const {
  const ReplyTag t = tag();
  // The weak pointer is tested before `this` is touched, so a callback that outlives the Visit
  // returns false instead of reading a destroyed object.
  std::weak_ptr<int> alive = alive_;
  return [this, alive, t, b] { return !alive.expired() && current(t, b); };
}

shell::GuardedHandlers Visit::guard(shell::GuardedHandlers h, Belongs b, std::function<void()> always) const {
  auto inner = h.screenShown;
  h.screenShown = [current = stillCurrent(b), always, inner] {
    if (always) always();
    return current() && (!inner || inner());
  };
  return h;
}

}  // namespace games
