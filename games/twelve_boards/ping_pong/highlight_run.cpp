/*
 * Drives the highlight as a chain of tweens: the end of one position's growth starts its shrink
 * and, unless the run stops or overruns, the growth of the next.
 */
#include "games/twelve_boards/ping_pong/highlight_run.h"

namespace games {

void HighlightRun::start() {
  ++serial_;
  running_ = true;
  current_ = 0;
  lap_ = 0;
  for (int i = 0; i < timing_.positions; ++i) hooks_.position(i).setScale(timing_.restScale);
  stepOn();
}

void HighlightRun::stepOn() {
  if (!running_ || !hooks_.live()) return;
  const int p = current_;
  if (hooks_.step) hooks_.step(p);
  auto pos = hooks_.position(p);
  if (!pos) return;
  pos.setScale(timing_.fromScale);
  tweens_.to(pos.node(), {.scale = timing_.peakScale}, timing_.growMs, platform::Ease::Linear,
             [this, p, serial = serial_] {
               // A growth still under way when start is called again must not advance the new run.
               if (serial == serial_) stepEnded(p);
             });
}

void HighlightRun::stepEnded(int p) {
  if (!hooks_.live()) return;
  tweens_.to(hooks_.position(p).node(), {.scale = timing_.restScale}, timing_.shrinkMs, platform::Ease::Linear);
  const std::optional<int> target = hooks_.stopAt();
  // Clearing running_ before the hook keeps the overrun check and stepOn below from acting.
  if (lap_ >= 1 && running_ && target && *target == p) {
    running_ = false;
    hooks_.stopped(p);
  }
  current_ += 1;
  if (current_ >= timing_.positions) {
    current_ = 0;
    lap_ += 1;
  }
  if (lap_ >= timing_.laps && running_) {
    running_ = false;
    hooks_.overran();
    return;
  }
  // Steps overlap the shrink, so a lap takes 12 x 200 = 2400 ms.
  stepOn();
}

}  // namespace games
