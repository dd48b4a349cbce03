#include "games/kernel/frame_spin.h"

#include <cmath>

namespace games {

void runSpin(Visit& visit, FrameSpin& spin, std::function<void()> landed) {
  FrameSpin* s = &spin;
  Visit* v = &visit;
  visit.onFrame(s, [v, s, landed] {
    if (s->frame()) return;
    v->offFrame(s);
    if (landed) landed();
  });
}

void stopSpin(Visit& visit, const FrameSpin& spin) { visit.offFrame(&spin); }

void SlowingSpin::restart() {
  step_ = profile_.startStep;
  landing_ = false;
  marked_ = false;
}

bool SlowingSpin::frame() {
  if (hooks_.turn) hooks_.turn(step_);
  if (!landing_) return true;
  // Steps go down by tenths: compare rounded, so the mark is not lost to the sum's drift.
  if (!marked_ && std::round(step_ * 10) == std::round(profile_.markAt * 10)) {
    marked_ = true;
    if (hooks_.mark) hooks_.mark();
  }
  if (step_ > profile_.stopAt) {
    step_ -= profile_.slowBy;
    return true;
  }
  return false;
}

}  // namespace games
