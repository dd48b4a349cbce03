#pragma once
// A draw period's one-second countdown and its marks. The countdown is the game's state-group
// countdown (the one the launcher replaces on entry), seen as seconds remaining; it can be
// replaced mid-period (a re-sync), and each mark fires on the first tick at or below its
// second, once per period, so a shortened countdown never skips one.
#include "platform/timing/repeat_timer.h"
#include "platform/timing/scheduler.h"
#include "shell/launchers/countdown.h"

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

class DrawCountdown {
 public:
  using Tick = std::function<void(int remaining)>;
  // A countdown of its own, outside any state group.
  DrawCountdown(platform::Scheduler& scheduler, QString handlerKey);
  // The countdown of a game's state group, with the group's seconds-left fields. The group
  // outlives this object; its hooks stay set but call nothing once this object is gone.
  DrawCountdown(platform::Scheduler& scheduler, shell::Countdown& group, double& left, double& remaining);
  ~DrawCountdown();
  DrawCountdown(const DrawCountdown&) = delete;
  DrawCountdown& operator=(const DrawCountdown&) = delete;

  // Stops and unhooks the running countdown and starts a new one of `seconds` one-second ticks
  // (at least one) with the handlers hooked.
  void replace(int seconds);
  void stop();  // stops and unhooks; the timer stays as the placeholder
  void setHandlers(Tick tick, std::function<void()> complete);

  int remaining() const { return static_cast<int>(*remaining_); }
  void setRemaining(int r) { *remaining_ = r; }
  const std::shared_ptr<platform::RepeatTimer>& timer() const { return cd_->timer(); }
  bool running() const { return cd_->running(); }
  // While the show waits for a late result the countdown's text stays as it is.
  void freeze(bool frozen) { frozen_ = frozen; }
  bool frozen() const { return frozen_; }

 private:
  struct Own {
    explicit Own(const QString& key) : cd(key, key, &left, &remaining) {}
    double left = 0;
    double remaining = 0;
    shell::Countdown cd;
  };

  platform::Scheduler& scheduler_;
  std::unique_ptr<Own> own_;
  shell::Countdown* cd_;
  double* left_;
  double* remaining_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Tick tick_;
  std::function<void()> complete_;
  bool frozen_ = false;
};

// Seconds left as the countdowns show them: "02 : 05".
QString countdownText(int seconds);

}  // namespace games
