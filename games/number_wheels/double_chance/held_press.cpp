/*
 * Runs a caller's step on a repeating timer while a press is held; begin and end work the same
 * tick key, so one step at most is hooked.
 */
#include "games/number_wheels/double_chance/held_press.h"

namespace games {

HeldPress::HeldPress(platform::Scheduler& scheduler, int periodMs, QString key)
    : timer_(scheduler.makeTimer(periodMs, 0)), key_(std::move(key)) {}

HeldPress::~HeldPress() { end(); }

void HeldPress::begin(std::function<void()> step) {
  end();
  timer_->reset();
  timer_->onTick(key_, [step = std::move(step)](int) { step(); });
  timer_->start();
}

void HeldPress::end() {
  timer_->stop();
  timer_->offTick(key_);
}

}  // namespace games
