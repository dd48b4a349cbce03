#pragma once
// A racing horse with its jockey, seen from the side and facing right, in gallop frames.

#include <QColor>
#include <QRectF>

#include "art/palette.h"

class QPainter;

namespace art {

inline constexpr int kHorseFrames = 4;

struct HorseStyle {
  int frame = 0;  // 0 .. kHorseFrames - 1, one gallop stride; wraps
  QColor coat{0x8a, 0x4a, 0x1e};
  QColor silk = colour::red;  // jockey's jacket and cap
  int number = 0;             // saddle cloth number; 0 for none
};

// The horse keeps a 10 : 7 shape centred in `box`.
void drawHorse(QPainter& p, const QRectF& box, const HorseStyle& style);

}  // namespace art
