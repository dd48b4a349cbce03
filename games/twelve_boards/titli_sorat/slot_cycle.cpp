/*
 * Runs two timers side by side: one moves the look on at each tick, the other ends the run by
 * stopping both before it calls ended.
 */
#include "games/twelve_boards/titli_sorat/slot_cycle.h"

namespace games {

void SlotCycle::start(std::shared_ptr<platform::RepeatTimer> step, std::shared_ptr<platform::RepeatTimer> length,
                      std::function<void(int look)> show, std::function<void()> ended) {
  stop();
  step_ = std::move(step);
  length_ = std::move(length);
  look_ = 1;
  show(look_);
  step_->onTick(QStringLiteral("slot_step"), [this, show](int) {
    // Looks count from 1: with ten, look 9 goes to 10 and 10 wraps to 1.
    look_ = look_ >= timing_.looks ? 1 : look_ + 1;
    show(look_);
  });
  length_->onComplete(QStringLiteral("slot_end"), [this, ended] {
    stop();
    ended();
  });
  step_->start();
  length_->start();
}

void SlotCycle::stop() {
  if (step_) {
    step_->stop();
    step_->offTick(QStringLiteral("slot_step"));
  }
  if (length_) {
    length_->stop();
    length_->offComplete(QStringLiteral("slot_end"));
  }
}

}  // namespace games
