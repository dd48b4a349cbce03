#pragma once
// A draw's spin counted in displayed frames: the game says how one frame moves its show (one
// wheel, two wheels, a reel) and the kernel steps it on the visit's frames until it lands.
#include "games/kernel/visit.h"

#include <functional>

namespace games {

class FrameSpin {
 public:
  virtual ~FrameSpin() = default;
  // One displayed frame; false once the show has come to rest.
  virtual bool frame() = 0;
};

// Runs `spin` on the visit's frames; `landed` runs once after its last frame. The hook goes
// when the visit ends.
void runSpin(Visit& visit, FrameSpin& spin, std::function<void()> landed = {});
void stopSpin(Visit& visit, const FrameSpin& spin);

// A spin that turns by `step` each frame; once the result is in and the wheel no longer waits,
// the step shrinks by `slowBy` each frame until it is at or below `stopAt`. `mark` runs on the
// frame the step passes `markAt` (a sound restarted), once.
struct SlowingSpinProfile {
  double startStep = 20;
  double slowBy = 0.1;
  double stopAt = 2;
  double markAt = 15;
};

class SlowingSpin : public FrameSpin {
 public:
  struct Hooks {
    std::function<void(double step)> turn;  // move the show by one step
    std::function<void()> mark;
  };
  SlowingSpin(SlowingSpinProfile profile, Hooks hooks) : profile_(profile), hooks_(std::move(hooks)) {}

  void restart();                   // back to the starting step, not yet landing
  void land() { landing_ = true; }  // the result is in: slow down from here
  double step() const { return step_; }
  bool frame() override;

 private:
  SlowingSpinProfile profile_;
  Hooks hooks_;
  double step_ = 20;
  bool landing_ = false;
  bool marked_ = false;
};

}  // namespace games
