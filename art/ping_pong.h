#pragma once
// Table tennis paddle and ball.

#include <QColor>
#include <QRectF>

#include "art/palette.h"

class QPainter;

namespace art {

struct PaddleStyle {
  QColor rubber = colour::red;
  qreal angle = -35;  // degrees the handle leans from straight down
};

void drawPaddle(QPainter& p, const QRectF& box, const PaddleStyle& style = {});

struct BallStyle {
  QColor colour = QColor(0xff, 0xff, 0xff);
  bool shadow = true;  // a soft shadow below the ball
};

void drawBall(QPainter& p, const QRectF& box, const BallStyle& style = {});

}  // namespace art
