#pragma once
// The two digit wheels of the draw: the tens wheel turns one way and the units wheel the other,
// both slowing from one speed each displayed frame until they come to rest on the drawn digits.
#include "games/kernel/frame_spin.h"

#include <array>
#include <functional>

namespace games {

struct WheelAngles {
  double tens = 0;
  double units = 0;
};

// Where each wheel stands when a spin starts, and where it rests, by digit.
extern const std::array<double, 10> double_wheel_pos;     // tens wheel start
extern const std::array<double, 10> double_last_posArr1;  // tens wheel rest
extern const std::array<double, 10> double_wheel_pos1;    // units wheel start
extern const std::array<double, 10> double_last_posArr2;  // units wheel rest

// The digit a wheel face shows under the pointer at each segment, clockwise from the top at
// rotation 0: both wheels rest on the same angle for the same digit.
std::array<int, 10> wheelFaceDigits();

class TwinWheels : public FrameSpin {
 public:
  static constexpr double kStartSpeed = 15;
  static constexpr double kSlowing = 0.1;
  static constexpr double kStopBelow = 3;

  void start(int tens, int units);
  // One displayed frame; false once the wheels have come to rest (then at the rest angles).
  bool step();
  // The spin on the display: each frame's angles go to `show`.
  void setShow(std::function<void(WheelAngles)> show) { show_ = std::move(show); }
  bool frame() override;
  bool turning() const { return turning_; }
  WheelAngles angles() const { return angles_; }
  double speed() const { return speed_; }
  static WheelAngles rest(int tens, int units);

 private:
  std::function<void(WheelAngles)> show_;
  WheelAngles angles_;
  double speed_ = 0;
  int tens_ = 0, units_ = 0;
  bool turning_ = false;
};

}  // namespace games
