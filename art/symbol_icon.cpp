/*
 * Paints one of twelve fixed pictures, selected by an enum value, and supplies their upper-case
 * names. drawSymbolIcon maps a square of 100 units onto the target box and then calls the function
 * for the chosen symbol, so those functions use plain constants as coordinates. They paint from
 * back to front and rely on later shapes to hide open ends and seams. Pen, brush and transform are
 * left changed by the picture functions; the save and restore in drawSymbolIcon undo that for the
 * caller.
 */
#include "art/symbol_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "art/paint_kit.h"
#include "art/palette.h"

namespace art {

namespace {

// Every icon is drawn in a 100 x 100 square.
const QColor kLine{0x1a, 0x12, 0x2a};

// Leaves its pen and brush set on the painter, so code that draws directly afterwards has to
// choose its own. The width is in icon units and scales with the icon.
void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal width = 2.6) {
  p.setPen(QPen(kLine, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(path);
}

// The gradient is placed in icon coordinates, not relative to the shape it fills. Shapes that are
// given the same centre and radius therefore look lit by one light, as the umbrella's panels do.
QBrush ball(const QPointF& c, qreal r, const QColor& col) {
  QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.4);
  g.setColorAt(0, shade(col, 0.55));
  g.setColorAt(0.5, col);
  g.setColorAt(1, shade(col, -0.45));
  return g;
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), rx, ry);
  return p;
}

void umbrella(QPainter& p) {
  const QColor cols[] = {colour::red, colour::gold, colour::red, colour::gold};
  // Canopy: four panels, scalloped hem.
  for (int i = 0; i < 4; ++i) {
    QPainterPath panel;
    // The panels are 21 units wide and start at 8, 29, 50 and 71, so the hem runs from 8 to 92
    // around the middle at 50.
    const qreal x0 = 8 + i * 21, x1 = x0 + 21;
    panel.moveTo(50, 12);
    // The control point is shifted by a different amount on each side of x = 50 so that the outer
    // edges bulge away from the pole.
    panel.quadTo(x0 < 50 ? x0 - 2 : x0 + 6, 20, x0, 52);
    // The control point lies above the hem, so the edge arches up to y = 48 halfway between its
    // corners at 52.
    panel.quadTo((x0 + x1) / 2, 44, x1, 52);
    panel.quadTo(x1 < 50 ? x1 - 6 : x1 + 2, 20, 50, 12);
    panel.closeSubpath();
    outlined(p, panel, ball(QPointF(40, 25), 40, cols[i]));
  }
  p.setPen(QPen(kLine, 4.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath handle;
  handle.moveTo(50, 48);
  handle.lineTo(50, 82);
  // The arc starts at the right of its circle, which is the point (50, 82) where the straight part
  // ended. The negative sweep runs clockwise through the bottom and leaves a hook open to the
  // left.
  handle.arcTo(QRectF(38, 76, 12, 12), 0, -180);
  p.drawPath(handle);
  // The same path is stroked again with a thinner pen. What remains visible of the dark stroke is
  // an outline of (4.5 - 2.2) / 2 = 1.15 units on both sides.
  p.setPen(QPen(colour::goldDark, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(handle);
  outlined(p, ellipse(50, 10, 3.5, 3.5), colour::gold, 1.8);
}

void beachBall(QPainter& p) {
  const QPointF c(50, 52);
  const qreal r = 38;
  const QColor cols[] = {colour::red, colour::white, colour::sky, colour::gold, colour::white, colour::green};
  for (int i = 0; i < 6; ++i) {
    QPainterPath seg;
    seg.moveTo(c);
    // arcTo first draws a line from the current point, here the centre, to the start of the arc,
    // and closing the path returns to the centre. The result is a wedge of 60 degrees; the wedges
    // run counter-clockwise from 12 o'clock.
    seg.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90 + i * 60, 60);
    seg.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(cols[i]);
    p.drawPath(seg);
  }
  // One translucent gradient over all six wedges makes the flat colours look round: white fades
  // out by the middle stop, then black builds up towards the edge. The wedges have no pen, so the
  // outline comes from this circle alone.
  QRadialGradient shine(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
  shine.setColorAt(0, QColor(255, 255, 255, 140));
  shine.setColorAt(0.5, QColor(255, 255, 255, 0));
  shine.setColorAt(1, QColor(0, 0, 0, 110));
  outlined(p, ellipse(c.x(), c.y(), r, r), shine);
  outlined(p, ellipse(c.x(), c.y(), 6, 6), colour::white, 2);
}

void sun(QPainter& p) {
  QPainterPath rays;
  const QPointF c(50, 50);
  for (int i = 0; i < 12; ++i) {
    // Rays are 30 degrees apart and about 25.7 degrees wide at the root, which leaves a gap of
    // some 4 degrees between neighbours. Their roots lie at radius 28, just under the disc of
    // radius 29 that is painted next.
    const qreal a = i * std::numbers::pi / 6;
    const qreal b = std::numbers::pi / 14;
    rays.moveTo(c + QPointF(std::cos(a - b) * 28, std::sin(a - b) * 28));
    rays.lineTo(c + QPointF(std::cos(a) * 46, std::sin(a) * 46));
    rays.lineTo(c + QPointF(std::cos(a + b) * 28, std::sin(a + b) * 28));
    rays.closeSubpath();
  }
  outlined(p, rays, colour::orange, 2.2);
  outlined(p, ellipse(50, 50, 29, 29), ball(c, 29, colour::gold));
  p.setPen(Qt::NoPen);
  p.setBrush(kLine);
  p.drawEllipse(QPointF(40, 45), 3.5, 4.5);
  p.drawEllipse(QPointF(60, 45), 3.5, 4.5);
  p.setPen(QPen(kLine, 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree, counter-clockwise from 3 o'clock. From 200 to 340
  // degrees the arc passes through the bottom, which makes a smile.
  p.drawArc(QRectF(37, 44, 26, 20), 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(withAlpha(colour::red, 0.35));
  p.drawEllipse(QPointF(34, 56), 5, 3.5);
  p.drawEllipse(QPointF(66, 56), 5, 3.5);
}

void lamp(QPainter& p) {
  // Flame.
  QPainterPath flame;
  // The second curve ends where the first began, so the teardrop is closed without a closing call.
  flame.moveTo(50, 12);
  flame.cubicTo(60, 28, 64, 40, 50, 50);
  flame.cubicTo(36, 40, 40, 28, 50, 12);
  QLinearGradient fg(50, 12, 50, 50);
  fg.setColorAt(0, colour::red);
  fg.setColorAt(0.5, colour::orange);
  fg.setColorAt(1, colour::goldLight);
  outlined(p, flame, fg, 2);
  QPainterPath core;
  core.moveTo(50, 30);
  core.cubicTo(55, 38, 55, 44, 50, 48);
  core.cubicTo(45, 44, 45, 38, 50, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(colour::white);
  p.drawPath(core);
  // Clay bowl with a spout.
  QPainterPath bowl;
  bowl.moveTo(12, 56);
  bowl.lineTo(88, 56);
  // These two curves pull the right end of the bowl up to a spout at (94, 48), above the rim at
  // 56.
  bowl.quadTo(96, 52, 94, 48);
  bowl.quadTo(90, 58, 84, 66);
  bowl.cubicTo(74, 84, 26, 84, 16, 66);
  bowl.quadTo(12, 62, 12, 56);
  bowl.closeSubpath();
  QLinearGradient bg(0, 56, 0, 82);
  bg.setColorAt(0, QColor(0xe0, 0x7a, 0x32));
  bg.setColorAt(1, QColor(0x8a, 0x3a, 0x12));
  outlined(p, bowl, bg);
  // Has to follow the bowl: this flat dark ellipse lies across its top edge and makes it look
  // open.
  outlined(p, ellipse(50, 56, 38, 5), QColor(0x5a, 0x22, 0x08), 2);
  p.setPen(QPen(colour::gold, 2.5, Qt::DotLine, Qt::RoundCap));
  p.drawLine(QPointF(26, 68), QPointF(74, 68));
}

void cow(QPainter& p) {
  const QColor hide(0xfa, 0xf4, 0xea), spot(0x6b, 0x3e, 0x20);
  // Horns.
  QPainterPath horns;
  // Both horns share one path and stay open at the base. A brush fills open shapes as if they were
  // closed but the pen draws no line there, and the head painted later covers the open ends.
  horns.moveTo(30, 30);
  horns.quadTo(14, 26, 16, 10);
  horns.quadTo(24, 22, 36, 24);
  horns.moveTo(70, 30);
  horns.quadTo(86, 26, 84, 10);
  horns.quadTo(76, 22, 64, 24);
  outlined(p, horns, colour::cream, 2.2);
  // Ears.
  outlined(p, ellipse(18, 40, 12, 6), spot);
  outlined(p, ellipse(82, 40, 12, 6), spot);
  // Head.
  QPainterPath head;
  head.moveTo(28, 26);
  head.cubicTo(40, 18, 60, 18, 72, 26);
  head.cubicTo(76, 46, 72, 62, 66, 72);
  head.lineTo(34, 72);
  head.cubicTo(28, 62, 24, 46, 28, 26);
  outlined(p, head, hide);
  p.save();
  // The spot reaches x = 76, past the side of the head at that height, so it is clipped to the
  // head. The restore must come before the muzzle, which hangs below the chin and would otherwise
  // be cut off.
  p.setClipPath(head);
  p.setPen(Qt::NoPen);
  p.setBrush(spot);
  p.drawEllipse(QPointF(64, 34), 12, 10);
  p.restore();
  // Muzzle, nostrils, eyes.
  outlined(p, ellipse(50, 76, 20, 13), QColor(0xff, 0xa8, 0xb8));
  p.setPen(Qt::NoPen);
  p.setBrush(kLine);
  p.drawEllipse(QPointF(43, 76), 3, 4);
  p.drawEllipse(QPointF(57, 76), 3, 4);
  p.drawEllipse(QPointF(40, 46), 4, 5);
  p.drawEllipse(QPointF(60, 46), 4, 5);
  // Both highlights are shifted the same way from their pupils, not mirrored, so the eyes seem to
  // catch one light.
  p.setBrush(colour::white);
  p.drawEllipse(QPointF(41, 44.5), 1.4, 1.4);
  p.drawEllipse(QPointF(61, 44.5), 1.4, 1.4);
}

void bucket(QPainter& p) {
  p.setPen(QPen(kLine, 5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The arc runs from 15 to 165 degrees over the top. It is stroked twice, dark and wide, then
  // silver and thin, to give the handle an outline.
  p.drawArc(QRectF(22, 10, 56, 50), 15 * 16, 150 * 16);
  p.setPen(QPen(colour::silver, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(22, 10, 56, 50), 15 * 16, 150 * 16);
  QPainterPath body;
  body.moveTo(18, 34);
  body.lineTo(82, 34);
  body.lineTo(72, 88);
  body.lineTo(28, 88);
  body.closeSubpath();
  // The gradient runs from left to right with its bright stop at 35%, so the flat trapezoid looks
  // like a cylinder. The bands repeat the same stop to keep the highlight in line.
  QLinearGradient g(18, 0, 82, 0);
  g.setColorAt(0, shade(colour::sky, -0.35));
  g.setColorAt(0.35, shade(colour::sky, 0.45));
  g.setColorAt(1, shade(colour::sky, -0.45));
  outlined(p, body, g);
  // Bands.
  QLinearGradient bandG(18, 0, 82, 0);
  bandG.setColorAt(0, colour::goldDark);
  bandG.setColorAt(0.35, colour::goldLight);
  bandG.setColorAt(1, colour::goldDark);
  QPainterPath band1;
  band1.addRect(QRectF(19, 34, 62, 7));
  QPainterPath band2;
  // The lower band narrows from 49 to 46 units to follow the taper of the bucket; a plain
  // rectangle would not match the sloping sides.
  band2.moveTo(25.5, 76);
  band2.lineTo(74.5, 76);
  band2.lineTo(73, 83);
  band2.lineTo(27, 83);
  band2.closeSubpath();
  outlined(p, band1, bandG, 1.8);
  outlined(p, band2, bandG, 1.8);
  // The opening is painted last because it has to cover the upper part of the first band.
  outlined(p, ellipse(50, 34, 32, 5), shade(colour::sky, -0.6), 2.2);
}

void kite(QPainter& p) {
  const QPointF top(50, 6), left(18, 40), right(82, 40), bottom(50, 80), mid(50, 40);
  const QColor cols[] = {colour::magenta, colour::gold, colour::sky, colour::green};
  // Four triangles that share the crossing point of the spars, listed in the order of the colours
  // above.
  const QPointF quads[4][3] = {{top, left, mid}, {top, right, mid}, {left, bottom, mid}, {right, bottom, mid}};
  for (int i = 0; i < 4; ++i) {
    QPainterPath q;
    q.moveTo(quads[i][0]);
    q.lineTo(quads[i][1]);
    q.lineTo(quads[i][2]);
    q.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(cols[i]);
    p.drawPath(q);
  }
  QPainterPath outline;
  outline.moveTo(top);
  outline.lineTo(right);
  outline.lineTo(bottom);
  outline.lineTo(left);
  outline.closeSubpath();
  // The spars are added to the outline's path as separate lines, so one stroke draws frame and
  // cross together. It is stroked without a brush, since a fill would hide the coloured quarters.
  outline.moveTo(top);
  outline.lineTo(bottom);
  outline.moveTo(left);
  outline.lineTo(right);
  outlined(p, outline, Qt::NoBrush);
  // Tail with bows.
  QPainterPath tail;
  tail.moveTo(bottom);
  tail.cubicTo(40, 88, 62, 92, 54, 98);
  p.setPen(QPen(kLine, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tail);
  for (const QPointF b : {QPointF(46, 87), QPointF(56, 93)}) {
    QPainterPath bow;
    // Two triangles meet at the knot b, one to the left and one to the right.
    bow.moveTo(b);
    bow.lineTo(b + QPointF(-6, -4));
    bow.lineTo(b + QPointF(-6, 4));
    bow.closeSubpath();
    bow.moveTo(b);
    bow.lineTo(b + QPointF(6, -4));
    bow.lineTo(b + QPointF(6, 4));
    bow.closeSubpath();
    outlined(p, bow, colour::red, 1.5);
  }
}

void spinningTop(QPainter& p) {
  QPainterPath body;
  body.moveTo(50, 92);
  body.cubicTo(40, 80, 14, 56, 16, 40);
  body.cubicTo(18, 24, 82, 24, 84, 40);
  body.cubicTo(86, 56, 60, 80, 50, 92);
  outlined(p, body, ball(QPointF(45, 40), 40, colour::red));
  p.save();
  // The stripes are 80 units wide and would stick out past the body, so they are clipped to it.
  // The clip is lifted again before the lid and knob are drawn.
  p.setClipPath(body);
  p.setPen(QPen(colour::gold, 5));
  p.setBrush(Qt::NoBrush);
  // Lower halves of flat ellipses sag in the middle, which makes the stripes appear to wrap around
  // the body. The gold ones reach down to y = 54 and 68, and the blue one after them falls between
  // at 61.
  for (qreal y : {44.0, 58.0}) p.drawArc(QRectF(10, y - 14, 80, 24), 180 * 16, 180 * 16);
  p.setPen(QPen(colour::sky, 3));
  p.drawArc(QRectF(10, 37, 80, 24), 180 * 16, 180 * 16);
  p.restore();
  outlined(p, ellipse(50, 34, 34, 8), ball(QPointF(45, 32), 30, colour::orange), 2.2);
  QPainterPath knob;
  knob.addRoundedRect(QRectF(45, 14, 10, 20), 4, 4);
  // The knob extends down to y = 34, the middle of the lid, and is painted after it so that it
  // seems to stand on top.
  outlined(p, knob, ball(QPointF(48, 20), 10, colour::goldLight), 2);
  p.setPen(QPen(kLine, 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(50, 92), QPointF(50, 98));
}

void rose(QPainter& p) {
  // Stem and leaves.
  p.setPen(QPen(kLine, 6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath stem;
  stem.moveTo(50, 52);
  stem.cubicTo(48, 70, 54, 82, 50, 96);
  p.drawPath(stem);
  p.setPen(QPen(colour::greenDark, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(stem);
  for (int side : {-1, 1}) {
    QPainterPath leaf;
    // The left leaf leaves the stem at 74 and the right one at 80, so they do not sit exactly
    // opposite each other. Multiplying the x offsets by side mirrors the shape.
    const QPointF a(50, side < 0 ? 74 : 80);
    leaf.moveTo(a);
    leaf.quadTo(a + QPointF(side * 10, -16), a + QPointF(side * 26, -10));
    leaf.quadTo(a + QPointF(side * 14, 6), a);
    outlined(p, leaf, colour::green, 2);
  }
  // Bloom: outer petals then a spiral heart.
  const QColor petal(0xe8, 0x1e, 0x4a);
  for (int i = 0; i < 5; ++i) {
    // Five petals 72 degrees apart, beginning at the top. Each later petal overlaps the one
    // before, and the larger ellipse after the loop hides the place where they meet.
    const qreal a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
    outlined(p, ellipse(50 + std::cos(a) * 16, 32 + std::sin(a) * 14, 16, 14), ball(QPointF(44, 26), 30, petal), 2);
  }
  outlined(p, ellipse(50, 32, 17, 15), ball(QPointF(46, 28), 18, shade(petal, 0.15)), 2);
  p.setPen(QPen(shade(petal, -0.6), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath spiral;
  spiral.moveTo(50, 32);
  for (int i = 1; i <= 40; ++i) {
    // The distance from the centre grows in step with the angle. At i = 40 the angle is 12.8
    // radians, about two turns, and the line ends within 13.5 units of the centre, inside the
    // heart of 17 by 15.
    const qreal t = i * 0.32;
    spiral.lineTo(50 + std::cos(t) * t * 1.05, 32 + std::sin(t) * t * 0.95);
  }
  p.drawPath(spiral);
}

void butterfly(QPainter& p) {
  for (int side : {-1, 1}) {
    QTransform m;
    // QTransform applies the last call to a point first: move the axis x = 50 to zero, flip, move
    // it back. With side = -1 the x of 22 becomes 78; with side = 1 nothing changes.
    m.translate(50, 0).scale(side, 1).translate(-50, 0);
    QPainterPath upper;
    upper.moveTo(50, 44);
    upper.cubicTo(40, 14, 14, 2, 6, 16);
    upper.cubicTo(0, 30, 16, 50, 50, 50);
    QPainterPath lower;
    lower.moveTo(50, 50);
    lower.cubicTo(22, 50, 10, 68, 18, 82);
    lower.cubicTo(26, 94, 44, 80, 50, 58);
    QLinearGradient ug(50, 40, 6, 16);
    ug.setColorAt(0, colour::orange);
    ug.setColorAt(0.6, colour::gold);
    ug.setColorAt(1, colour::red);
    QLinearGradient lg(50, 50, 18, 82);
    lg.setColorAt(0, colour::magenta);
    lg.setColorAt(1, colour::purple);
    outlined(p, m.map(upper), ug);
    outlined(p, m.map(lower), lg);
    p.setPen(QPen(kLine, 1.5));
    p.setBrush(colour::white);
    // Only the centre goes through the mirror transform; the radius is the same on both sides.
    p.drawEllipse(m.map(QPointF(22, 24)), 6, 6);
    p.setBrush(colour::sky);
    p.drawEllipse(m.map(QPointF(22, 24)), 3, 3);
    p.setBrush(colour::goldLight);
    p.drawEllipse(m.map(QPointF(28, 72)), 5, 5);
  }
  QPainterPath body;
  // The body comes after both wings to cover the line at x = 50 where they join.
  body.addRoundedRect(QRectF(46, 28, 8, 52), 4, 4);
  outlined(p, body, QColor(0x3a, 0x22, 0x18), 1.5);
  outlined(p, ellipse(50, 26, 6, 6), QColor(0x3a, 0x22, 0x18), 1.5);
  p.setPen(QPen(kLine, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath ant;
  ant.moveTo(48, 22);
  ant.quadTo(42, 8, 34, 6);
  ant.moveTo(52, 22);
  ant.quadTo(58, 8, 66, 6);
  // The brush has to be off here, because a fill would close the two curved feelers into solid
  // shapes.
  p.drawPath(ant);
  p.setBrush(kLine);
  p.drawEllipse(QPointF(34, 6), 2.5, 2.5);
  p.drawEllipse(QPointF(66, 6), 2.5, 2.5);
}

void pigeon(QPainter& p) {
  const QColor grey(0x9a, 0xa8, 0xc8);
  // Tail.
  QPainterPath tail;
  // The tail reaches in to x = 30, under the body that is painted over it, so no gap shows between
  // them.
  tail.moveTo(22, 58);
  tail.lineTo(2, 70);
  tail.lineTo(8, 78);
  tail.lineTo(30, 66);
  tail.closeSubpath();
  outlined(p, tail, shade(grey, -0.3));
  // Body.
  QPainterPath body;
  body.moveTo(62, 30);
  body.cubicTo(80, 40, 78, 68, 58, 76);
  body.cubicTo(40, 82, 20, 70, 18, 60);
  body.cubicTo(30, 56, 46, 44, 62, 30);
  outlined(p, body, ball(QPointF(56, 50), 36, grey));
  // Head.
  outlined(p, ellipse(68, 26, 13, 12), ball(QPointF(64, 22), 14, grey));
  QPainterPath beak;
  beak.moveTo(80, 24);
  beak.lineTo(92, 28);
  beak.lineTo(80, 31);
  beak.closeSubpath();
  outlined(p, beak, colour::orange, 1.8);
  // Neck sheen.
  p.setPen(Qt::NoPen);
  // The green and purple patches are translucent and overlap, so their colours mix with each other
  // and with the grey below. The wing is painted afterwards and may cover part of them.
  p.setBrush(withAlpha(colour::green, 0.55));
  p.drawEllipse(QPointF(66, 40), 8, 5);
  p.setBrush(withAlpha(colour::purple, 0.45));
  p.drawEllipse(QPointF(62, 44), 7, 4);
  // Wing.
  QPainterPath wing;
  wing.moveTo(60, 44);
  wing.cubicTo(52, 40, 30, 48, 22, 62);
  wing.cubicTo(36, 66, 56, 62, 60, 44);
  outlined(p, wing, shade(grey, -0.2), 2);
  p.setPen(QPen(kLine, 1.6));
  p.drawLine(QPointF(30, 60), QPointF(48, 52));
  p.drawLine(QPointF(36, 62), QPointF(52, 56));
  // Eye and feet.
  p.setPen(Qt::NoPen);
  p.setBrush(colour::orange);
  p.drawEllipse(QPointF(72, 23), 3.5, 3.5);
  p.setBrush(kLine);
  p.drawEllipse(QPointF(72.5, 23), 1.8, 1.8);
  p.setPen(QPen(colour::red, 3, Qt::SolidLine, Qt::RoundCap));
  // The legs start at the lower edge of the belly and are drawn last, over its outline.
  p.drawLine(QPointF(50, 77), QPointF(48, 88));
  p.drawLine(QPointF(58, 76), QPointF(60, 88));
}

void rabbit(QPainter& p) {
  const QColor fur(0xf6, 0xf2, 0xfa), pink(0xff, 0x9c, 0xc0);
  for (int side : {-1, 1}) {
    QTransform m;
    // Same mirroring about x = 50 as in the butterfly: the ear is described once, on the left, and
    // mapped for the other side.
    m.translate(50, 0).scale(side, 1).translate(-50, 0);
    QPainterPath ear;
    ear.moveTo(40, 40);
    // The ear is left open at y = 40. The head, painted after both ears, reaches up to 34 in the
    // middle and covers the open base.
    ear.cubicTo(26, 24, 26, 2, 34, 2);
    ear.cubicTo(44, 2, 48, 24, 46, 40);
    outlined(p, m.map(ear), fur);
    QPainterPath inner;
    inner.moveTo(40, 34);
    inner.cubicTo(32, 22, 32, 8, 35, 8);
    inner.cubicTo(40, 8, 43, 22, 43, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(pink);
    p.drawPath(m.map(inner));
  }
  outlined(p, ellipse(50, 62, 30, 28), ball(QPointF(44, 54), 36, fur));
  // Cheeks, eyes, nose, teeth.
  p.setPen(Qt::NoPen);
  p.setBrush(withAlpha(pink, 0.6));
  p.drawEllipse(QPointF(32, 70), 6, 4);
  p.drawEllipse(QPointF(68, 70), 6, 4);
  p.setBrush(kLine);
  p.drawEllipse(QPointF(39, 56), 4, 5);
  p.drawEllipse(QPointF(61, 56), 4, 5);
  p.setBrush(colour::white);
  p.drawEllipse(QPointF(40, 54.5), 1.5, 1.5);
  p.drawEllipse(QPointF(62, 54.5), 1.5, 1.5);
  QPainterPath nose;
  nose.moveTo(45, 66);
  nose.lineTo(55, 66);
  nose.lineTo(50, 72);
  nose.closeSubpath();
  outlined(p, nose, pink, 1.5);
  QPainterPath teeth;
  teeth.addRect(QRectF(46, 76, 8, 7));
  outlined(p, teeth, colour::white, 1.5);
  p.setPen(QPen(kLine, 1.5));
  p.drawLine(QPointF(50, 76), QPointF(50, 83));
  // Connects the tip of the nose at 72 with the top of the teeth at 76; the line before it splits
  // the teeth in two.
  p.drawLine(QPointF(50, 72), QPointF(50, 76));
  p.setPen(QPen(shade(colour::steel, 0.2), 1.2));
  for (int side : {-1, 1}) {
    // Whiskers begin 10 units from the middle and end at 30. The upper pair rises by 4 and the
    // lower pair falls by 3.
    p.drawLine(QPointF(50 + side * 10, 70), QPointF(50 + side * 30, 66));
    p.drawLine(QPointF(50 + side * 10, 73), QPointF(50 + side * 30, 76));
  }
}

}  // namespace

// The enum value is used directly as an index, so the names must stay in the order of the enum,
// and s must be one of its twelve values. A new symbol needs an entry here as well as a case in
// drawSymbolIcon.
QString boardSymbolName(BoardSymbol s) {
  static const char* const names[] = {"UMBRELLA", "BALL", "SUN",  "LAMP",      "COW",    "BUCKET",
                                      "KITE",     "TOP",  "ROSE", "BUTTERFLY", "PIGEON", "RABBIT"};
  return QString::fromLatin1(names[int(s)]);
}

void drawSymbolIcon(QPainter& p, const QRectF& box, const SymbolStyle& style) {
  const QRectF sq = squareIn(box);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(sq.topLeft());
  // Pen widths scale too: in a square of 50 pixels the factor is 0.5 and the usual outline of 2.6
  // becomes 1.3.
  p.scale(sq.width() / 100.0, sq.height() / 100.0);
  // There is no default case, so a value outside the enum draws nothing.
  switch (style.symbol) {
    case BoardSymbol::Umbrella:
      umbrella(p);
      break;
    case BoardSymbol::Ball:
      beachBall(p);
      break;
    case BoardSymbol::Sun:
      sun(p);
      break;
    case BoardSymbol::Lamp:
      lamp(p);
      break;
    case BoardSymbol::Cow:
      cow(p);
      break;
    case BoardSymbol::Bucket:
      bucket(p);
      break;
    case BoardSymbol::Kite:
      kite(p);
      break;
    case BoardSymbol::Top:
      spinningTop(p);
      break;
    case BoardSymbol::Rose:
      rose(p);
      break;
    case BoardSymbol::Butterfly:
      butterfly(p);
      break;
    case BoardSymbol::Pigeon:
      pigeon(p);
      break;
    case BoardSymbol::Rabbit:
      rabbit(p);
      break;
  }
  p.restore();
}

}  // namespace art
