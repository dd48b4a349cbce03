#include "games/sign_wheels/khelo_rashi/khelo_rashi_signs.h"

#include <algorithm>
#include <cmath>

namespace games {

namespace {

// The label followed by five blanks; the ticket row keeps its first five characters.
QString printLabel(const QString& hindi) { return hindi.trimmed() + QStringLiteral("     "); }

Sign make(const char* name, const char* shortName, const char* hindi, double angle) {
  const QString h = QString::fromUtf8(hindi);
  return {name, shortName, h, printLabel(h), angle};
}

}  // namespace

const Sign& sign(int index) {
  // The rest angles are the wheel art's own, irregular steps included.
  static const Sign signs[kSigns] = {
      make("ARIES", "ARI", "मे", 0),      make("TAURUS", "TAU", "वृष", -31),   make("GEMINI", "GEM", "मि", -61),
      make("CANCER", "CAN", "कर ", -90), make("LEO", "LEO", "सिं", -120),     make("VIRGO", "VIR", "कन", -150),
      make("LIBRA", "LIB", "तु ", -181),  make("SCORPIO", "SCO", "वृशी", 150), make("SAGITTARUS", "SAG", "ध", 120),
      make("CAPRICON", "CAP", "म", 90),  make("AQUARIUS", "AQU", "कुं", 60),   make("PISCES", "PIS", "मी", 30),
  };
  return signs[std::clamp(index, 0, kSigns - 1)];
}

double displayAngle(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  return degrees - 360.0 * std::ceil((degrees - 180.0) / 360.0);
}

double stopAngle(double restAngle) { return restAngle >= 0 ? 1080 + restAngle : 1080 + 360 + restAngle; }

}  // namespace games
