/*
 * Counts a win up by frames: 100 starts at 75 and lands exactly on 100.
 */
#include "games/andar_bahar/count_up.h"

namespace games {

void WinCountUp::start(double win) {
  win_ = win;
  counter_ = win > 25 ? win - 25 : 0;
}

bool WinCountUp::step() {
  if (counter_ + 1 < win_) {
    counter_ += 1;
    return true;
  }
  counter_ = win_;
  return false;
}

}  // namespace games
