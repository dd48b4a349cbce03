#include "platform/timing/scheduler.h"

#include "platform/timing/repeat_timer.h"

#include <algorithm>

namespace platform {

namespace {
// Frame k is displayed at k * 1e6 / kFrameRate microseconds, so frames never drift.
qint64 frameTimeUs(qint64 k) { return k * 1'000'000 / kFrameRate; }
}  // namespace

Scheduler::~Scheduler() = default;

TaskId Scheduler::schedule(qint64 dueUs, qint64 periodUs, std::function<void()> fn, TaskId reuse) {
  const TaskId id = reuse ? reuse : nextId_++;
  const Key key{dueUs, seq_++};
  queue_.emplace(key, Task{id, periodUs, std::move(fn)});
  index_[id] = key;
  rescheduled();
  return id;
}

TaskId Scheduler::delay(qint64 ms, std::function<void()> fn) {
  return schedule(nowUs() + std::max<qint64>(0, ms) * 1000, 0, std::move(fn));
}

TaskId Scheduler::interval(qint64 ms, std::function<void()> fn) {
  const qint64 p = std::max<qint64>(1, ms) * 1000;
  return schedule(nowUs() + p, p, std::move(fn));
}

void Scheduler::cancel(TaskId id) {
  auto it = index_.find(id);
  if (it == index_.end()) return;
  queue_.erase(it->second);
  index_.erase(it);
  rescheduled();
}

bool Scheduler::pending(TaskId id) const { return index_.count(id) != 0; }

qint64 Scheduler::nextDueUs() const { return queue_.empty() ? -1 : queue_.begin()->first.first; }

void Scheduler::runDue(qint64 untilUs) {
  while (!queue_.empty() && queue_.begin()->first.first <= untilUs) {
    auto node = queue_.extract(queue_.begin());
    Task task = std::move(node.mapped());
    const qint64 due = node.key().first;
    index_.erase(task.id);
    nowUs_ = std::max(nowUs_, due);
    if (task.periodUs > 0) {
      // Re-armed before running so the task may cancel itself; next due counts from this due.
      schedule(due + task.periodUs, task.periodUs, task.fn, task.id);
    }
    task.fn();
  }
  nowUs_ = std::max(nowUs_, untilUs);
}

void Scheduler::onFrame(const void* key, std::function<void()> fn) {
  for (auto& h : frameHooks_)
    if (h.key == key) return;
  frameHooks_.push_back({key, std::move(fn)});
  armFrames();
}

void Scheduler::offFrame(const void* key) {
  for (auto& h : frameHooks_)
    if (h.key == key) h.key = nullptr, h.fn = nullptr;  // erased after the frame in progress
}

bool Scheduler::hasFrameCallback(const void* key) const {
  return std::any_of(frameHooks_.begin(), frameHooks_.end(), [key](const FrameHook& h) { return h.key == key; });
}

void Scheduler::armFrames() {
  if (frameTask_ && pending(frameTask_)) return;
  // First frame boundary strictly after now: frameTimeUs(k) > now  <=>  k >= (now + 1) * rate / 1e6.
  qint64 k = ((nowUs() + 1) * kFrameRate + 999'999) / 1'000'000;
  if (lastFrame_ >= 0) {
    // Frames running: every boundary that has passed gets its frame, so frame-counted animations
    // keep their wall duration when a paint runs long; a stall of more than a second is dropped.
    k = std::max(lastFrame_ + 1, k - kFrameRate);
  }
  frameTask_ = schedule(frameTimeUs(k), 0, [this, k] { runFrame(k); });
}

void Scheduler::runFrame(qint64 k) {
  frameTask_ = 0;
  frameHooks_.erase(std::remove_if(frameHooks_.begin(), frameHooks_.end(), [](const FrameHook& h) { return !h.key; }),
                    frameHooks_.end());
  if (frameHooks_.empty()) {  // everything unhooked since the frame was armed
    lastFrame_ = -1;
    return;
  }
  lastFrame_ = k;
  ++frames_;
  // Callbacks hooked during this frame start with the next one.
  const size_t n = frameHooks_.size();
  for (size_t i = 0; i < n && i < frameHooks_.size(); ++i) {
    if (!frameHooks_[i].key) continue;
    auto fn = frameHooks_[i].fn;  // the callback may unhook itself
    fn();
  }
  frameHooks_.erase(std::remove_if(frameHooks_.begin(), frameHooks_.end(), [](const FrameHook& h) { return !h.key; }),
                    frameHooks_.end());
  if (!frameHooks_.empty())
    armFrames();
  else if (!frameTask_)
    lastFrame_ = -1;
}

std::shared_ptr<RepeatTimer> Scheduler::makeTimer(qint64 periodMs, int repeatCount) {
  return std::make_shared<RepeatTimer>(*this, periodMs, repeatCount);
}

void VirtualScheduler::advance(qint64 ms) { advanceUs(ms * 1000); }
void VirtualScheduler::advanceUs(qint64 us) { runDue(nowUs() + us); }

}  // namespace platform
