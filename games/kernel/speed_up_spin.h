#pragma once
// A spin that speeds up frame by frame to its full speed and hands over to the game's stop (a
// tween onto the drawn position) once the result is marked: the frame after full speed when the
// result is already in, else the frame after it arrives. Until then it turns at full speed.
#include "games/kernel/frame_spin.h"

#include <functional>

namespace games {

struct SpeedUpProfile {
  double startStep = 2;  // degrees in the first frame
  double growBy = 0.5;   // added after each frame while speeding up
  double fullSpeed = 10;
};

class SpeedUpSpin : public FrameSpin {
 public:
  enum class Phase { SpeedingUp, FullSpeed, Stopping };
  struct Hooks {
    std::function<void(double step)> turn;
    std::function<bool()> resultIn;
  };
  explicit SpeedUpSpin(Hooks hooks) : hooks_(std::move(hooks)) {}

  void restart(SpeedUpProfile profile);
  // One frame; false on the frame the stop begins (the wheel is not turned in it).
  bool frame() override;
  Phase phase() const { return phase_; }
  double speed() const { return speed_; }

 private:
  void markIfIn();

  Hooks hooks_;
  SpeedUpProfile profile_;
  Phase phase_ = Phase::SpeedingUp;
  double speed_ = 2;
  bool marked_ = false;
};

}  // namespace games
