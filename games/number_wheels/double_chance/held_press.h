#pragma once
// A press held down on a control: the press itself does nothing, then one step every period
// until the hold ends (release, the pointer leaving, the close of betting).
#include "platform/timing/repeat_timer.h"
#include "platform/timing/scheduler.h"

#include <functional>
#include <memory>

namespace games {

class HeldPress {
 public:
  HeldPress(platform::Scheduler& scheduler, int periodMs, QString key);
  ~HeldPress();
  HeldPress(const HeldPress&) = delete;
  HeldPress& operator=(const HeldPress&) = delete;

  // Ends a running hold and starts this one: the first step comes one period from now.
  void begin(std::function<void()> step);
  void end();  // stops the timer and unhooks its step
  bool held() const { return timer_->running(); }

 private:
  std::shared_ptr<platform::RepeatTimer> timer_;
  QString key_;
};

}  // namespace games
