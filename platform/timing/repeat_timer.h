#pragma once
// A repeating timer: a tick after each period carrying the ticks so far, a completion right
// after the last tick. Stop keeps the count, reset zeroes it, start after stop resumes.
// Handlers are keyed: hooking the same key twice keeps one handler.
#include "platform/timing/scheduler.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class RepeatTimer : public std::enable_shared_from_this<RepeatTimer> {
 public:
  RepeatTimer(Scheduler& scheduler, qint64 periodMs, int repeatCount);
  ~RepeatTimer();
  RepeatTimer(const RepeatTimer&) = delete;
  RepeatTimer& operator=(const RepeatTimer&) = delete;

  void start();
  void stop();
  void reset();
  bool running() const { return task_ != 0; }
  int currentCount() const { return count_; }
  int repeatCount() const { return repeat_; }
  qint64 periodMs() const { return periodUs_ / 1000; }

  void onTick(const QString& key, std::function<void(int ticks)> fn);
  void offTick(const QString& key);
  void onComplete(const QString& key, std::function<void()> fn);
  void offComplete(const QString& key);
  bool hasTick(const QString& key) const;
  bool hasComplete(const QString& key) const;

 private:
  void fire();

  Scheduler& scheduler_;
  qint64 periodUs_;
  int repeat_;
  int count_ = 0;
  TaskId task_ = 0;
  qint64 nextDueUs_ = 0;
  template <class F>
  struct Hook {
    QString key;
    F fn;
  };
  std::vector<Hook<std::function<void(int)>>> ticks_;
  std::vector<Hook<std::function<void()>>> completes_;
};

}  // namespace platform
