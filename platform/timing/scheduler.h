#pragma once
// One scheduler owns all time. Behaviour code asks it for delays, intervals, repeating timers
// and frame callbacks; the driver behind it is either the real clock or virtual time (tests).
#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

// Everything measured in displayed frames runs at this rate.
inline constexpr int kFrameRate = 30;

using TaskId = std::uint64_t;
class RepeatTimer;

class Scheduler {
 public:
  virtual ~Scheduler();

  // Time since the scheduler started: the driver's clock, never behind the last task run.
  qint64 nowMs() const { return nowUs() / 1000; }
  qint64 nowUs() const { return std::max(nowUs_, clockUs()); }

  TaskId delay(qint64 ms, std::function<void()> fn);
  TaskId interval(qint64 ms, std::function<void()> fn);
  void cancel(TaskId id);
  bool pending(TaskId id) const;

  // Frame callbacks, keyed so that hooking the same key twice keeps one callback.
  void onFrame(const void* key, std::function<void()> fn);
  void offFrame(const void* key);
  bool hasFrameCallback(const void* key) const;
  std::uint64_t framesShown() const { return frames_; }

  // A repeating timer: `periodMs` between ticks, `repeatCount` ticks (0 = without end).
  std::shared_ptr<RepeatTimer> makeTimer(qint64 periodMs, int repeatCount);

 protected:
  Scheduler() = default;
  // Runs every task due at or before `untilUs`, in time order, advancing the clock to each.
  void runDue(qint64 untilUs);
  qint64 nextDueUs() const;  // -1 when nothing is scheduled
  // The driver's own clock; virtual time has none beyond the tasks it ran.
  virtual qint64 clockUs() const { return nowUs_; }
  // Called whenever the earliest due time may have changed.
  virtual void rescheduled() {}

 private:
  friend class RepeatTimer;
  struct Task {
    TaskId id;
    qint64 periodUs;  // 0 for one-shot
    std::function<void()> fn;
  };
  using Key = std::pair<qint64, std::uint64_t>;  // due time, sequence
  TaskId schedule(qint64 dueUs, qint64 periodUs, std::function<void()> fn, TaskId reuse = 0);
  void armFrames();
  void runFrame(qint64 k);

  qint64 nowUs_ = 0;
  std::uint64_t seq_ = 0;
  TaskId nextId_ = 1;
  std::map<Key, Task> queue_;
  std::map<TaskId, Key> index_;

  struct FrameHook {
    const void* key;
    std::function<void()> fn;
  };
  std::vector<FrameHook> frameHooks_;
  TaskId frameTask_ = 0;
  qint64 lastFrame_ = -1;  // boundary of the last frame run while frames keep running; -1 idle
  std::uint64_t frames_ = 0;
};

// Virtual time: nothing moves until a test advances it; then every due event runs at once.
class VirtualScheduler : public Scheduler {
 public:
  void advance(qint64 ms);
  void advanceUs(qint64 us);
};

// Real time on Qt precise timers. Now is the monotonic clock, so work scheduled after an idle
// spell counts from the present; repeating deadlines count from their own previous deadline so
// they keep to the wall clock however late a single tick is delivered.
class RealScheduler : public Scheduler {
 public:
  RealScheduler();
  ~RealScheduler() override;

 protected:
  void rescheduled() override;
  qint64 clockUs() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
