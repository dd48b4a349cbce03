/*
 * Paints a table tennis paddle and ball from gradients, centred in the largest square of the given
 * box. The paddle is built in a fixed space of 100 units that is moved, scaled and rotated onto
 * the square, while the ball computes its sizes directly from the square. In both, later shapes
 * cover earlier ones, so the drawing order is part of the picture. The painter state is restored
 * at the end of each function.
 */
#include "art/ping_pong.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

#include "art/paint_kit.h"

namespace art {

void drawPaddle(QPainter& p, const QRectF& box, const PaddleStyle& style) {
  const QRectF sq = squareIn(box);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(sq.center());
  const qreal s = sq.width() / 100.0;
  p.scale(s, s);
  // Qt turns clockwise for positive angles, hence the minus sign. The default of -35 becomes a
  // clockwise turn of 35 degrees about the square's centre, which swings the handle to the lower
  // left.
  p.rotate(-style.angle);
  // Drawn upright in -50..50: blade centred above, handle below.
  const QPointF bc(0, -12);
  const qreal br = 32;

  // Handle.
  QPainterPath handle;
  handle.addRoundedRect(QRectF(-7, 14, 14, 36), 6, 6);
  QLinearGradient hg(-7, 0, 7, 0);
  hg.setColorAt(0, QColor(0x8a, 0x52, 0x22));
  hg.setColorAt(0.45, QColor(0xe8, 0xb0, 0x6a));
  hg.setColorAt(1, QColor(0x7a, 0x42, 0x16));
  p.setPen(QPen(QColor(0x4a, 0x26, 0x0a), 1.6));
  p.setBrush(hg);
  p.drawPath(handle);
  p.setPen(QPen(QColor(0x5a, 0x32, 0x12, 160), 1.2));
  for (qreal y : {26.0, 34.0, 42.0}) p.drawLine(QPointF(-6, y), QPointF(6, y));
  // Throat joining handle and blade.
  QPainterPath throat;
  throat.moveTo(-9, 16);
  throat.quadTo(-8, 8, -14, 4);
  throat.lineTo(14, 4);
  throat.quadTo(8, 8, 9, 16);
  throat.closeSubpath();
  p.setBrush(QColor(0xc8, 0x8a, 0x48));
  p.setPen(QPen(QColor(0x4a, 0x26, 0x0a), 1.4));
  p.drawPath(throat);

  // Wooden edge and rubber face.
  p.setBrush(QColor(0xd8, 0xa2, 0x5c));
  p.setPen(QPen(QColor(0x4a, 0x26, 0x0a), 1.6));
  // Painted after the handle to hide its upper end: the handle starts at y = 14, while this disc
  // reaches down to -12 + 34.5 = 22.5.
  p.drawEllipse(bc, br + 2.5, br + 2.5);
  QRadialGradient rg(bc - QPointF(br * 0.35, br * 0.4), br * 1.4);
  rg.setColorAt(0, shade(style.rubber, 0.35));
  rg.setColorAt(0.55, style.rubber);
  rg.setColorAt(1, shade(style.rubber, -0.5));
  p.setPen(Qt::NoPen);
  p.setBrush(rg);
  p.drawEllipse(bc, br, br);
  // Pimpled texture.
  p.setBrush(withAlpha(shade(style.rubber, -0.4), 0.25));
  // Walks a grid with a spacing of 6 over the square around the face and keeps the points less
  // than 29 units from its centre.
  for (qreal y = -br; y <= br; y += 6)
    for (qreal x = -br; x <= br; x += 6)
      if (x * x + y * y < (br - 3) * (br - 3)) p.drawEllipse(bc + QPointF(x + (int(y) % 12 ? 3 : 0), y), 1.1, 1.1);
  QPainterPath blade;
  blade.addEllipse(bc, br, br);
  drawGloss(p, blade, QRectF(bc.x() - br, bc.y() - br, 2 * br, 2 * br), 0.3);
  p.restore();
}

void drawBall(QPainter& p, const QRectF& box, const BallStyle& style) {
  const QRectF sq = squareIn(box);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The ball gives up some size when it needs room for a shadow. In a square of 100 it gets a
  // radius of 40 and spans 4 to 84 from the top, with the shadow centred at 92. Without a shadow
  // it is centred with a radius of 48.
  const qreal r = sq.width() * (style.shadow ? 0.4 : 0.48);
  const QPointF c(sq.center().x(), style.shadow ? sq.top() + r + sq.height() * 0.04 : sq.center().y());
  if (style.shadow) {
    // The gradient's radius equals the ellipse's half width, so the shadow has faded out
    // completely at its left and right tips.
    QRadialGradient sh(QPointF(c.x(), sq.bottom() - r * 0.2), r);
    sh.setColorAt(0, QColor(0, 0, 0, 110));
    sh.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sh);
    p.drawEllipse(QPointF(c.x(), sq.bottom() - r * 0.2), r, r * 0.25);
  }
  // Moving the gradient's centre up and to the left places the light there; the small highlight
  // drawn at the end lies on the same side.
  QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
  g.setColorAt(0, colour::white);
  g.setColorAt(0.35, style.colour);
  g.setColorAt(1, shade(style.colour, -0.5));
  p.setPen(QPen(shade(style.colour, -0.6), std::max(0.8, r * 0.05)));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(c - QPointF(r * 0.38, r * 0.42), r * 0.18, r * 0.12);
  p.restore();
}

}  // namespace art
