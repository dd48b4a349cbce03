/*
 * Turns two digit wheels in opposite directions and brings them to rest on a drawn pair. start
 * loads the angles and speed, then each frame calls step and passes the angles to the display
 * callback until step returns false. The start and rest tables fit the speed constants, so they
 * must change together.
 */
#include "games/number_wheels/double_chance/twin_wheels.h"

#include <cmath>

namespace games {

const std::array<double, 10> double_wheel_pos{27, 99, 171, 243, 315, 63, 351, 279, 207, 135};
// Each rest angle is its start plus 1089, the sum of the steps 15, 14.9 and so on down to 3: digit
// 0 goes from 27 to 1116. The units wheel runs back as far, from 45 to -1044.
const std::array<double, 10> double_last_posArr1{1116, 1188, 1260, 1332, 1404, 1152, 1440, 1368, 1296, 1224};
const std::array<double, 10> double_wheel_pos1{45, 117, 189, 261, 333, 81, 9, 297, 225, 153};
const std::array<double, 10> double_last_posArr2{-1044, -972, -900, -828, -756, -1008, -1080, -792, -864, -936};

std::array<int, 10> wheelFaceDigits() {
  std::array<int, 10> face{};
  for (int d = 0; d < 10; ++d) {
    // Segment i sits at the top when the wheel stands at -36 i degrees.
    const int rest = static_cast<int>(std::lround(std::fmod(double_last_posArr1[d], 360.0)));
    // Digit 0 rests at 1116, 36 degrees past three turns, so 324 / 36 gives segment 9. Digit 6
    // rests on whole turns, and the remainder keeps it at segment 0 instead of 10, past the array.
    face[((360 - rest) % 360) / 36] = d;
  }
  return face;
}

WheelAngles TwinWheels::rest(int tens, int units) { return {double_last_posArr1[tens], double_last_posArr2[units]}; }

void TwinWheels::start(int tens, int units) {
  tens_ = tens;
  units_ = units;
  speed_ = kStartSpeed;
  angles_ = {double_wheel_pos[tens], double_wheel_pos1[units]};
  turning_ = true;
}

bool TwinWheels::step() {
  if (!turning_) return false;
  angles_.tens += speed_;
  angles_.units -= speed_;
  speed_ -= kSlowing;
  if (speed_ < kStopBelow) {
    turning_ = false;
    // Subtracting 0.1 over and over gathers rounding error, so the last frame takes the table's
    // angles, not the running sum.
    angles_ = rest(tens_, units_);
  }
  return turning_;
}

}  // namespace games

namespace games {

bool TwinWheels::frame() {
  const bool more = step();
  if (show_) show_(angles_);
  return more;
}

}  // namespace games
