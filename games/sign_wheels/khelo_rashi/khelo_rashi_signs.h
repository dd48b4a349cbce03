#pragma once
// The twelve signs of Khelo Rashi in board order: their names for the screen and the ticket, and
// the wheel's rest angle for each, with the stop angle the wheel's last tween runs to.
#include <QString>

namespace games {

inline constexpr int kSigns = 12;

struct Sign {
  const char* name;       // "ARIES"
  const char* shortName;  // "ARI"
  QString hindi;          // as the screen shows it
  QString hindiPrint;     // the ticket row label, padded with blanks
  double restAngle;       // the wheel's rotation at which this sign is drawn
};

const Sign& sign(int index);  // index clamped into 0..11

// The wheel rotation as the display keeps it: in (-180, 180].
double displayAngle(double degrees);
// Where the stop tween ends for a sign resting at `restAngle`: two and a half to four and a half
// turns forward of any start, in [1080, 1440).
double stopAngle(double restAngle);

}  // namespace games
