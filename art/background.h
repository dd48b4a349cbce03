#pragma once
// Full-screen backgrounds: a radial glow over a deep colour with a faint repeating pattern.

#include <QColor>
#include <QRectF>

#include "art/palette.h"

class QPainter;

namespace art {

enum class BackgroundPattern { None, Rays, Dots, Diamonds, Waves };

struct BackgroundStyle {
  QColor centre = colour::royal;
  QColor edge = colour::ink;
  BackgroundPattern pattern = BackgroundPattern::Rays;
  QColor patternColour = colour::gold;
  qreal patternAlpha = 0.08;
  bool vignette = true;
};

void drawBackground(QPainter& p, const QRectF& box, const BackgroundStyle& style = {});

}  // namespace art
