/*
 * Turns a wheel a little faster on each frame until full speed, then lets the stop begin once the
 * result is in.
 */
#include "games/kernel/speed_up_spin.h"

namespace games {

void SpeedUpSpin::restart(SpeedUpProfile profile) {
  profile_ = profile;
  phase_ = Phase::SpeedingUp;
  speed_ = profile.startStep;
  marked_ = false;
}

void SpeedUpSpin::markIfIn() {
  if (!marked_ && hooks_.resultIn && hooks_.resultIn()) marked_ = true;
}

bool SpeedUpSpin::frame() {
  if (phase_ == Phase::Stopping) return false;
  // With the default profile 16 frames turn by 2 up to 9.5, and a result already marked stops the
  // 17th unturned.
  if (phase_ == Phase::FullSpeed && marked_) {
    phase_ = Phase::Stopping;
    return false;
  }
  if (hooks_.turn) hooks_.turn(speed_);
  if (phase_ == Phase::SpeedingUp) {
    speed_ += profile_.growBy;
    if (speed_ >= profile_.fullSpeed) {
      phase_ = Phase::FullSpeed;
      markIfIn();
    }
  } else {
    markIfIn();
  }
  return true;
}

}  // namespace games
