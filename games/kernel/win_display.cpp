/*
 * Runs the win steps, or the lone closing pause, as visit delays held in one task id, which
 * start() cancels first.
 */
#include "games/kernel/win_display.h"

namespace games {

void WinDisplay::start(double won) {
  cancel();
  if (won > 0) {
    if (steps_.shower) steps_.shower();
    after(timing_.popupAfterMs, [this] {
      if (steps_.popup) steps_.popup();
      after(timing_.popupMs, steps_.end);
    });
  } else {
    after(timing_.noWinMs, steps_.end);
  }
}

void WinDisplay::after(qint64 ms, const std::function<void()>& step) {
  task_ = visit_.delay(ms, [this, step] {
    // Cleared before the step runs, because the pop-up's step stores the next delay's id here.
    task_ = 0;
    if (!visit_.shown()) return;
    if (step) step();
  });
}

void WinDisplay::cancel() {
  visit_.cancel(task_);
  task_ = 0;
}

}  // namespace games
