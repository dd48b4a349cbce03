/*
 * Paints a galloping horse and its jockey from simple shapes laid out in a fixed 200 x 140 space,
 * which drawHorse scales and centres into the caller's box. The frame number picks one row of leg
 * angles and a vertical bob, and drawLeg turns each pair of angles into joints with dir. Depth
 * comes from painting order alone: shadow, far legs, tail, body, mane and bridle, saddle cloth,
 * near legs, then jockey. Nothing is kept between calls, so the caller advances the frame.
 */
#include "art/horse.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "art/paint_kit.h"

namespace art {

namespace {

// Drawn in a 200 x 140 space.
struct Leg {
  // Both angles are absolute, so lower doesn't add to upper: {48, 80} sets the shin at 80 degrees,
  // not 128.
  qreal upper, lower;  // degrees from straight down, positive swings forward
};
struct Frame {
  Leg frontNear, frontFar, hindNear, hindFar;
  // Added to y, which grows downwards, so a negative value lifts the horse.
  qreal bob;
};

// The rows play in order and wrap, so the last has to lead back into the first. Fewer rows than
// kHorseFrames would still compile and leave a frame with every leg straight down.
const Frame kFrames[kHorseFrames] = {
    {{48, 80}, {30, 55}, {-42, -28}, {-28, -12}, 0},   // stretched out
    {{18, -28}, {38, 20}, {-12, 18}, {-30, -8}, -4},   // front lands
    {{-18, -75}, {2, -48}, {28, 6}, {12, 14}, -6},     // gathered
    {{22, -55}, {-14, -70}, {10, -22}, {24, 12}, -2},  // reaching
};

// Sine goes to x and cosine to y because angles start from straight down: 0 degrees gives (0, len)
// and 90 gives (len, 0), which is forward for a horse facing right.
QPointF dir(qreal deg, qreal len) {
  const qreal a = deg * std::numbers::pi / 180;
  return {std::sin(a) * len, std::cos(a) * len};
}

void drawLeg(QPainter& p, const QPointF& hip, const Leg& leg, const QColor& coat, qreal thick) {
  const QPointF knee = hip + dir(leg.upper, 27);
  const QPointF fetlock = knee + dir(leg.lower, 26);
  // The hoof is tilted 25 degrees further forward than the shin, so it follows the lower angle
  // without an entry in the table.
  const QPointF hoof = fetlock + dir(leg.lower + 25, 7);
  QPainterPath path;
  path.moveTo(hip);
  path.lineTo(knee);
  path.lineTo(fetlock);
  // The wider dark stroke goes first and the coat stroke covers its middle, leaving a rim of 1.2
  // units on each side.
  p.setPen(QPen(shade(coat, -0.6), thick + 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(coat, thick, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  // Thigh muscle near the body.
  p.setPen(QPen(coat, thick * 1.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hip, hip + dir(leg.upper, 10));
  p.setPen(QPen(colour::black, thick * 0.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(fetlock, hoof);
}

}  // namespace

void drawHorse(QPainter& p, const QRectF& box, const HorseStyle& style) {
  // Has to stand until the saddle number is painted, so that drawOutlinedText doesn't record it as
  // a text.
  const PictureMarks picture;
  const qreal ratio = 200.0 / 140.0;
  qreal w = box.width(), h = box.height();
  // Cuts the side that is too long for the shape: a 300 x 140 box gives w = 200 and h = 140, with
  // 50 free on the left and right.
  if (w / h > ratio)
    w = h * ratio;
  else
    h = w / ratio;
  // A remainder keeps the sign of a negative frame, hence the second step: -1 becomes -1 + 4 = 3,
  // while 5 becomes 1 + 4 = 5 and then 1.
  const Frame& f = kFrames[((style.frame % kHorseFrames) + kHorseFrames) % kHorseFrames];

  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(box.center().x() - w / 2, box.center().y() - h / 2);
  p.scale(w / 200.0, h / 140.0);

  // Ground shadow.
  QRadialGradient sh(QPointF(100, 132), 70);
  sh.setColorAt(0, QColor(0, 0, 0, 90));
  sh.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sh);
  p.drawEllipse(QPointF(100, 132), 75, 7);

  // Comes after the shadow, which stays on the ground while everything painted from here on moves
  // with the bob.
  p.translate(0, f.bob);
  const QColor coat = style.coat;
  const QColor far = shade(coat, -0.35);

  // Far legs first, behind the body.
  drawLeg(p, QPointF(142, 72), f.frontFar, far, 8.5);
  drawLeg(p, QPointF(62, 70), f.hindFar, far, 9.5);

  // Tail.
  QPainterPath tail;
  tail.moveTo(50, 50);
  tail.cubicTo(30, 44, 18, 56, 8, 72);
  tail.cubicTo(22, 66, 32, 64, 48, 60);
  p.setPen(QPen(shade(coat, -0.7), 1.5));
  p.setBrush(shade(coat, -0.55));
  p.drawPath(tail);

  // Body, neck and head as one outline.
  QPainterPath body;
  body.moveTo(52, 48);
  body.cubicTo(60, 36, 110, 40, 132, 40);   // back
  body.cubicTo(142, 30, 152, 18, 162, 10);  // crest of the neck
  body.lineTo(166, 4);                      // ear
  body.lineTo(170, 11);
  body.cubicTo(178, 16, 188, 26, 194, 32);  // forehead to muzzle
  body.cubicTo(197, 36, 193, 42, 186, 41);  // muzzle
  body.cubicTo(178, 40, 170, 34, 164, 34);  // jaw
  body.cubicTo(160, 44, 156, 58, 150, 70);  // throat and chest
  body.cubicTo(140, 80, 116, 80, 96, 78);   // belly
  body.cubicTo(76, 78, 56, 80, 48, 66);     // flank to rump
  body.cubicTo(44, 58, 46, 52, 52, 48);
  body.closeSubpath();
  // The gradient runs over the trunk only; above y = 30 its first colour continues, so most of the
  // head has the lightest coat.
  QLinearGradient bg(0, 30, 0, 82);
  bg.setColorAt(0, shade(coat, 0.3));
  bg.setColorAt(0.6, coat);
  bg.setColorAt(1, shade(coat, -0.35));
  p.setPen(QPen(shade(coat, -0.65), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(bg);
  p.drawPath(body);

  // Mane.
  QPainterPath mane;
  mane.moveTo(132, 40);
  mane.cubicTo(142, 28, 152, 16, 162, 10);
  mane.cubicTo(156, 22, 148, 34, 138, 46);
  mane.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(shade(coat, -0.6));
  p.drawPath(mane);

  // Eye, nostril, bridle.
  p.setBrush(colour::black);
  p.drawEllipse(QPointF(176, 20), 2.4, 2.4);
  p.drawEllipse(QPointF(190, 36), 1.6, 1.2);
  p.setPen(QPen(colour::gold, 1.8));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(168, 14), QPointF(170, 36));
  p.drawLine(QPointF(170, 27), QPointF(188, 30));

  // Saddle cloth with the number.
  const QRectF cloth(84, 44, 36, 26);
  QLinearGradient cg(cloth.topLeft(), cloth.bottomLeft());
  cg.setColorAt(0, colour::white);
  cg.setColorAt(1, colour::silver);
  p.setPen(QPen(shade(style.silk, -0.3), 2));
  p.setBrush(cg);
  p.drawRoundedRect(cloth, 4, 4);
  if (style.number > 0) {
    const QString n = QString::number(style.number);
    // A zero width with a transparent outline colour skips both the outline and the drop shadow,
    // leaving the plain fill. The font starts at 20 pixels and only shrinks, to fit 28.8 x 20.8
    // units.
    drawOutlinedText(p, cloth.adjusted(2, 1, -2, -1), n, fittedFont(font(FontRole::Heading, 20), n, cloth.size() * 0.8),
                     shade(style.silk, -0.2), QColor(0, 0, 0, 0), 0);
  }

  // Near legs in front of the body.
  drawLeg(p, QPointF(140, 70), f.frontNear, coat, 9.5);
  drawLeg(p, QPointF(64, 66), f.hindNear, coat, 11);

  // Jockey: crouched over the withers.
  const QColor silk = style.silk;
  QPainterPath torso;
  torso.moveTo(98, 42);
  torso.cubicTo(100, 26, 114, 18, 128, 20);
  torso.lineTo(132, 28);
  torso.cubicTo(120, 30, 112, 38, 110, 46);
  torso.closeSubpath();
  QLinearGradient tg(100, 18, 120, 46);
  tg.setColorAt(0, shade(silk, 0.35));
  tg.setColorAt(1, shade(silk, -0.3));
  p.setPen(QPen(shade(silk, -0.6), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(tg);
  p.drawPath(torso);
  // Leg and boot.
  p.setPen(QPen(colour::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath thigh;
  thigh.moveTo(104, 42);
  thigh.lineTo(120, 46);
  thigh.lineTo(112, 58);
  // Without this the open path would be filled with the jacket's gradient. It also holds for the
  // arm below.
  p.setBrush(Qt::NoBrush);
  p.drawPath(thigh);
  p.setPen(QPen(colour::black, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(112, 56), QPointF(116, 62));
  // Arm to the reins.
  p.setPen(QPen(shade(silk, -0.15), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath arm;
  arm.moveTo(124, 24);
  arm.lineTo(136, 34);
  arm.lineTo(148, 30);
  p.drawPath(arm);
  p.setPen(QPen(colour::black, 1.2));
  p.drawLine(QPointF(148, 30), QPointF(170, 30));
  // Head and cap.
  p.setPen(QPen(QColor(0x8a, 0x55, 0x2e), 1.2));
  p.setBrush(QColor(0xf2, 0xc2, 0x96));
  p.drawEllipse(QPointF(134, 15), 6.5, 6.5);
  QPainterPath cap;
  cap.moveTo(127, 15);
  cap.cubicTo(127, 4, 141, 4, 141, 13);
  cap.lineTo(147, 14);
  cap.lineTo(141, 16);
  cap.closeSubpath();
  p.setPen(QPen(shade(silk, -0.6), 1.2));
  p.setBrush(silk);
  p.drawPath(cap);
  p.restore();
}

}  // namespace art
