#pragma once
// The slot window's run: a step timer turns the spinning symbol through its looks while a
// second timer counts the run's length; at its end the steps stop and the game shows the draw.
#include "platform/timing/repeat_timer.h"

#include <functional>
#include <memory>

namespace games {

struct SlotCycleTiming {
  int stepMs = 100;     // one look per step
  int looks = 10;       // the looks the spinning symbol turns through
  int lengthMs = 1000;  // one tick of the run's length
  int lengthTicks = 5;
};

class SlotCycle {
 public:
  explicit SlotCycle(SlotCycleTiming timing = {}) : timing_(timing) {}
  // Starts on look 1 with the two timers given (fresh, unstarted); `show` gets each look, `ended`
  // runs once after the last length tick.
  void start(std::shared_ptr<platform::RepeatTimer> step, std::shared_ptr<platform::RepeatTimer> length,
             std::function<void(int look)> show, std::function<void()> ended);
  void stop();
  int look() const { return look_; }
  bool running() const { return step_ && step_->running(); }
  const SlotCycleTiming& timing() const { return timing_; }

 private:
  SlotCycleTiming timing_;
  int look_ = 1;
  std::shared_ptr<platform::RepeatTimer> step_, length_;
};

}  // namespace games
