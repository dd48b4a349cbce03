#pragma once
// A draw period's one-second countdown and its marks. The countdown can be replaced mid-period
// (a re-sync); each mark fires on the first tick at or below its second, once per period, so a
// shortened countdown never skips one.
#include "platform/timing/repeat_timer.h"

#include <functional>
#include <memory>
#include <vector>

namespace games {

struct CountdownMark {
  int at = 0;                  // seconds left
  std::function<void()> fire;  // run once per period
};

class CountdownMarks {
 public:
  void set(std::vector<CountdownMark> marks);
  // Fires, highest first, every mark not yet fired this period whose second is at or above R.
  void pass(int remaining);
  // Counts the marks at or above R as passed without firing them (entry part-way through a
  // period, where the entry itself does what those marks would have done).
  void skipFrom(int remaining);
  void newPeriod();  // every mark may fire again
  bool fired(int at) const;

 private:
  struct Slot {
    CountdownMark mark;
    bool done = false;
  };
  std::vector<Slot> slots_;
};

class Countdown {
 public:
  using Tick = std::function<void(int remaining)>;
  Countdown(platform::Scheduler& scheduler, QString handlerKey);
  ~Countdown();

  // Stops and unhooks the running countdown and starts a new one of `seconds` one-second ticks
  // with the handlers hooked.
  void replace(int seconds);
  void stop();  // stops and unhooks; the timer stays as the placeholder
  void setHandlers(Tick tick, std::function<void()> complete);

  int timeLeft() const { return timeLeft_; }
  int remaining() const { return remaining_; }
  void setRemaining(int r) { remaining_ = r; }
  const std::shared_ptr<platform::RepeatTimer>& timer() const { return timer_; }
  bool running() const { return timer_ && timer_->running(); }

 private:
  void unhook();

  platform::Scheduler& scheduler_;
  QString key_;
  std::shared_ptr<platform::RepeatTimer> timer_;
  int timeLeft_ = 0;
  int remaining_ = 0;
  Tick tick_;
  std::function<void()> complete_;
};

}  // namespace games
