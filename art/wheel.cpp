/*
 * Paints a segmented wheel, a pointer for it and a ring of multipliers. Angles are clockwise
 * degrees from 12 o'clock, and polar and sector translate them into Qt's coordinates. Segment i is
 * centred on rotation + i * 360 / n, so the wheel and the ring turn when the caller changes the
 * rotation and draws again; nothing is kept between calls. drawWheel paints the face first, then
 * dividers, labels or custom art, the highlight, and finally rim and hub, which cover the edges of
 * the face.
 */
#include "art/wheel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/paint_kit.h"

namespace art {

namespace {

// Converts degrees to radians for the standard trigonometric functions.
constexpr qreal kDeg = std::numbers::pi / 180;

// Sine gives x and minus cosine gives y because y grows downwards: 0 degrees is straight above c,
// 90 is to its right.
QPointF polar(const QPointF& c, qreal r, qreal deg) {
  return {c.x() + r * std::sin(deg * kDeg), c.y() - r * std::cos(deg * kDeg)};
}

// Annular sector from a0 to a1 (clockwise degrees from 12 o'clock).
QPainterPath sector(const QPointF& c, qreal r0, qreal r1, qreal a0, qreal a1) {
  QPainterPath path;
  const QRectF outer(c.x() - r1, c.y() - r1, 2 * r1, 2 * r1);
  path.moveTo(polar(c, r0, a0));
  // Qt measures arcs counter-clockwise from 3 o'clock, so the start becomes 90 - a0 and the sweep
  // is negated. For 0 to 90 degrees the arc starts at the top and runs to the right. arcTo also
  // adds the straight side from the inner point.
  path.arcTo(outer, 90 - a0, -(a1 - a0));
  if (r0 > 0) {
    const QRectF inner(c.x() - r0, c.y() - r0, 2 * r0, 2 * r0);
    // Runs back along the inner edge in the opposite direction, so the path encloses just the band
    // between the radii. With r0 at zero a line to the centre makes a pie slice instead.
    path.arcTo(inner, 90 - a1, a1 - a0);
  } else {
    path.lineTo(c);
  }
  path.closeSubpath();
  return path;
}

void drawLabel(QPainter& p, const QPointF& c, qreal radius, qreal angle, LabelOrientation o, const QString& text,
               const QFont& f, const QColor& fill, qreal boxW, qreal boxH) {
  p.save();
  const QPointF at = polar(c, radius, angle);
  p.translate(at);
  // Tangential text has its top facing outwards. Radial text is turned a further quarter, in
  // opposite directions on the two halves, so it is not upside down on the left: at 90 degrees the
  // turn is 0, at 270 it is 360.
  if (o == LabelOrientation::Tangential)
    p.rotate(angle);
  else if (o == LabelOrientation::Radial)
    p.rotate(angle + (std::fmod(angle + 360, 360) > 180 ? 90 : -90));
  const QRectF box(-boxW / 2, -boxH / 2, boxW, boxH);
  const QFont ff = fittedFont(f, text, box.size());
  // The outline width comes from the font before fitting, so labels that were shrunk keep the same
  // weight of outline as their neighbours.
  drawOutlinedText(p, box, text, ff, fill, colour::textOutline, std::max(1.0, f.pixelSize() / 14.0));
  // A turned 6 can be read as a 9, so these two get a bar below the digit. The text must match
  // exactly; 16 or 96 gets none, and upright labels do not need it.
  if (o != LabelOrientation::Upright && (text == QLatin1String("6") || text == QLatin1String("9"))) {
    const qreal px = ff.pixelSize();
    const QRectF bar(-px * 0.22, px * 0.45, px * 0.44, std::max(1.5, px * 0.09));
    p.setPen(QPen(colour::textOutline, std::max(1.0, px / 14.0)));
    p.setBrush(fill);
    p.drawRect(bar);
  }
  p.restore();
}

void drawRimAndStuds(QPainter& p, const QPointF& c, qreal rOuter, qreal rFace, const QColor& rim, int studs,
                     qreal rotation) {
  // Metallic rim as a thick ring with a conical-feel linear gradient.
  QPainterPath ring;
  ring.addEllipse(c, rOuter, rOuter);
  QPainterPath hole;
  hole.addEllipse(c, rFace, rFace);
  // Cutting out the middle keeps the rim from painting over the face that is already there.
  ring = ring.subtracted(hole);
  QLinearGradient g(c - QPointF(rOuter, rOuter), c + QPointF(rOuter, rOuter));
  g.setColorAt(0, shade(rim, 0.6));
  g.setColorAt(0.35, rim);
  g.setColorAt(0.55, shade(rim, -0.45));
  g.setColorAt(0.8, shade(rim, 0.25));
  g.setColorAt(1, shade(rim, -0.35));
  p.setPen(QPen(shade(rim, -0.6), std::max(1.0, rOuter * 0.008)));
  p.setBrush(g);
  p.drawPath(ring);

  if (studs <= 0) return;
  const qreal rs = (rOuter - rFace) * 0.26;
  const qreal rm = (rOuter + rFace) / 2;
  for (int i = 0; i < studs; ++i) {
    // The half step puts the studs between segment centres. When there are as many studs as
    // segments they line up with the dividers: for 12 the first is at 15 degrees.
    const QPointF s = polar(c, rm, rotation + 360.0 * (i + 0.5) / studs);
    QRadialGradient sg(s - QPointF(rs * 0.35, rs * 0.35), rs * 1.2);
    sg.setColorAt(0, colour::white);
    sg.setColorAt(0.35, colour::goldLight);
    sg.setColorAt(1, colour::goldDark);
    p.setPen(QPen(QColor(0, 0, 0, 110), std::max(0.8, rs * 0.15)));
    p.setBrush(sg);
    p.drawEllipse(s, rs, rs);
  }
}

void drawHub(QPainter& p, const QPointF& c, qreal r, const QString& text) {
  QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
  g.setColorAt(0, colour::white);
  g.setColorAt(0.25, colour::goldLight);
  g.setColorAt(0.7, colour::gold);
  g.setColorAt(1, colour::goldDark);
  p.setPen(QPen(shade(colour::goldDark, -0.4), std::max(1.0, r * 0.06)));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
  QRadialGradient inner(c - QPointF(0, r * 0.2), r * 0.8);
  inner.setColorAt(0, shade(colour::red, 0.2));
  inner.setColorAt(1, colour::redDark);
  p.setBrush(inner);
  p.setPen(QPen(colour::goldLight, std::max(1.0, r * 0.04)));
  p.drawEllipse(c, r * 0.72, r * 0.72);
  if (!text.isEmpty()) {
    // The corners of this box are about 0.72 r from the centre, which is the radius of the red
    // disc, so fitted text stays on the red.
    const QRectF tb(c.x() - r * 0.6, c.y() - r * 0.4, r * 1.2, r * 0.8);
    drawOutlinedText(p, tb, text, fittedFont(font(FontRole::Heading, int(r * 0.6)), text, tb.size()), colour::gold,
                     colour::textOutline, std::max(1.0, r / 20));
  }
}

}  // namespace

// Gives the art area for a segment at 12 o'clock, in the coordinates of box and without the
// rotation. It repeats the face radius and label radius calculations of drawWheel, so a change to
// the proportions has to be made in both.
QRectF segmentArtBox(const QRectF& box, const WheelStyle& style) {
  // An empty label list counts as one segment, which avoids a division by zero.
  const int n = std::max(1, int(style.labels.size()));
  const QRectF sq = squareIn(box);
  const qreal rFace = (sq.width() / 2 - 1) * 0.9;
  const qreal lr = rFace * style.labelRadius;
  // The straight width of a segment at the label radius; for 12 segments it is 2 * lr * sin(15) =
  // 0.52 lr. The cap at 120 degrees matters for one or two segments: a full circle would give a
  // sine of zero and no width.
  const qreal chord = 2 * lr * std::sin(std::min(360.0 / n, 120.0) * kDeg / 2);
  const qreal h = rFace * 0.42, w = std::min(chord * 0.86, h * 0.72);
  return QRectF(sq.center().x() - w / 2, sq.center().y() - lr - h / 2, w, h);
}

void drawWheel(QPainter& p, const QRectF& box, const WheelStyle& style) {
  const int n = int(style.labels.size());
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF sq = squareIn(box);
  const QPointF c = sq.center();
  const qreal rOuter = sq.width() / 2 - 1;
  const qreal rFace = rOuter * 0.9;

  // Shadow under the wheel.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawEllipse(c + QPointF(0, rOuter * 0.035), rOuter, rOuter);

  if (n > 0) {
    const qreal step = 360.0 / n;
    // Without a hub the dividers run all the way to the centre.
    const qreal rHub = style.hub ? rFace * 0.22 : 0;
    // One gradient per colour; the face gets brighter towards the rim.
    const QList<QColor>& cols = style.colours.isEmpty() ? QList<QColor>{colour::red, colour::black} : style.colours;
    for (int i = 0; i < n; ++i) {
      const qreal mid = style.rotation + i * step;
      // Colours repeat when there are fewer of them than segments.
      const QColor base = cols[i % cols.size()];
      const bool lit = i == style.highlight;
      QRadialGradient g(c, rFace);
      g.setColorAt(0, shade(base, lit ? 0.2 : -0.45));
      g.setColorAt(0.7, lit ? shade(base, 0.45) : base);
      g.setColorAt(1, shade(base, lit ? 0.7 : 0.18));
      p.setBrush(g);
      p.setPen(Qt::NoPen);
      p.drawPath(sector(c, 0, rFace, mid - step / 2, mid + step / 2));
    }
    // Gold dividers.
    QPainterPath div;
    for (int i = 0; i < n; ++i) {
      // Dividers lie half a step after the segment centres. They are collected in one path and
      // stroked together once the face is filled, so no segment paints over them.
      const qreal a = style.rotation + (i + 0.5) * step;
      div.moveTo(polar(c, rHub, a));
      div.lineTo(polar(c, rFace, a));
    }
    p.setPen(QPen(colour::gold, std::max(1.0, rFace * 0.012)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(div);
    // Inner decorative ring.
    p.setPen(QPen(withAlpha(colour::goldLight, 0.6), std::max(1.0, rFace * 0.008)));
    p.drawEllipse(c, rFace * 0.5, rFace * 0.5);

    // Labels.
    const qreal lr = rFace * style.labelRadius;
    const qreal chord = 2 * lr * std::sin(std::min(step, 120.0) * kDeg / 2);
    qreal boxW = chord * 0.92, boxH = rFace * 0.3;
    if (style.orientation == LabelOrientation::Radial) std::swap(boxW, boxH), boxW = rFace * 0.42, boxH = chord * 0.85;
    // Upright labels do not turn with the segment, so their box is square and suits any angle.
    if (style.orientation == LabelOrientation::Upright) boxW = boxH = chord * 0.8;
    // A label size given by the caller wins over the computed one, but neither goes below 6
    // pixels, and fitting may still reduce it for a long text.
    const qreal px = style.labelSize > 0 ? style.labelSize : std::min(boxH, boxW) * 0.8;
    const QFont f = font(FontRole::Heading, int(std::max(6.0, px)));
    // Shifted so that the wheel's centre is the origin, because the painter is rotated about that
    // point for each segment.
    const QRectF artBox = segmentArtBox(box, style).translated(-c);
    for (int i = 0; i < n && style.segmentArt; ++i) {
      p.save();
      p.translate(c);
      p.rotate(style.rotation + i * step);
      // The callback draws as if its segment were at 12 o'clock, with up pointing to the rim. The
      // save and restore around it discard its changes to the painter. When a callback is set, the
      // labels are not drawn.
      style.segmentArt(p, i, artBox);
      p.restore();
    }
    for (int i = 0; i < n && !style.segmentArt; ++i) {
      const QColor fill = i < style.labelColours.size() ? style.labelColours[i] : colour::white;
      drawLabel(p, c, lr, style.rotation + i * step, style.orientation, style.labels[i], f, fill, boxW, boxH);
    }
    // Drawn after all segments and labels so that no neighbour covers the glow. An index outside
    // the list, such as -1, highlights nothing.
    if (style.highlight >= 0 && style.highlight < n) {
      const qreal mid = style.rotation + style.highlight * step;
      drawGlow(p, sector(c, rHub, rFace, mid - step / 2, mid + step / 2), colour::lit, rFace * 0.03);
    }
  }

  // Inner shadow of the rim on the face.
  p.setBrush(Qt::NoBrush);
  // The stroke is 0.06 wide around 0.97, so it darkens the face from 0.94 of its radius up to the
  // rim.
  p.setPen(QPen(QColor(0, 0, 0, 60), rFace * 0.06));
  p.drawEllipse(c, rFace * 0.97, rFace * 0.97);

  // A wheel with few segments still gets 8 studs, in which case they no longer match the dividers.
  drawRimAndStuds(p, c, rOuter, rFace, style.rim, style.studs ? std::max(n, 8) : 0, style.rotation);
  if (style.hub) drawHub(p, c, rFace * 0.22, style.hubText);
  p.restore();
}

void drawPointer(QPainter& p, const QRectF& box, const PointerStyle& style) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(box.center());
  qreal w = box.width(), h = box.height();
  switch (style.direction) {
    case PointerDirection::Down:
      break;
    case PointerDirection::Up:
      p.rotate(180);
      break;
    case PointerDirection::Left:
      p.rotate(90);
      // A quarter turn makes the drawing's height run along the box's width, so the two are
      // exchanged to keep the pointer filling the box.
      std::swap(w, h);
      break;
    case PointerDirection::Right:
      p.rotate(-90);
      std::swap(w, h);
      break;
  }
  // Drawn pointing down in a w x h box centred on the origin.
  const qreal r = std::min(w * 0.45, h * 0.3);
  const QPointF head(0, -h / 2 + r + 1);
  QPainterPath shape;
  shape.moveTo(0, h / 2 - 1);
  shape.cubicTo(QPointF(-r * 0.3, h * 0.15), QPointF(-r * 1.05, head.y() + r * 0.7), QPointF(-r, head.y()));
  // Starts at the left of the head and sweeps clockwise over the top to the right, joining the two
  // mirrored curves that meet at the tip.
  shape.arcTo(QRectF(-r, head.y() - r, 2 * r, 2 * r), 180, -180);
  shape.cubicTo(QPointF(r * 1.05, head.y() + r * 0.7), QPointF(r * 0.3, h * 0.15), QPointF(0, h / 2 - 1));
  shape.closeSubpath();

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawPath(shape.translated(r * 0.08, r * 0.12));
  QLinearGradient g(-r, 0, r, 0);
  g.setColorAt(0, shade(style.colour, -0.35));
  g.setColorAt(0.4, shade(style.colour, 0.55));
  g.setColorAt(0.6, style.colour);
  g.setColorAt(1, shade(style.colour, -0.45));
  p.setPen(QPen(shade(style.colour, -0.6), std::max(1.0, r * 0.07)));
  p.setBrush(g);
  p.drawPath(shape);

  QRadialGradient gem(head - QPointF(r * 0.15, r * 0.2), r * 0.6);
  gem.setColorAt(0, colour::white);
  gem.setColorAt(0.3, shade(style.gem, 0.3));
  gem.setColorAt(1, shade(style.gem, -0.4));
  p.setBrush(gem);
  p.setPen(QPen(colour::goldLight, std::max(1.0, r * 0.06)));
  p.drawEllipse(head, r * 0.5, r * 0.5);
  p.restore();
}

QStringList MultiplierRingStyle::defaultLabels() {
  QStringList l;
  for (int i = 1; i <= 10; ++i) l << QString::number(i) + QLatin1Char('X');
  return l;
}

void drawMultiplierRing(QPainter& p, const QRectF& box, const MultiplierRingStyle& style) {
  const int n = int(style.labels.size());
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF sq = squareIn(box);
  const QPointF c = sq.center();
  const qreal r1 = sq.width() / 2 - 2;
  const qreal r0 = r1 * style.innerRatio;
  const QColor cols[] = {colour::purple, colour::royal, colour::magenta, colour::teal, colour::orange};

  QPainterPath outerRing;
  outerRing.addEllipse(c, r1, r1);
  drawGlow(p, outerRing, colour::cyan, r1 * 0.05);

  if (n > 0) {
    const qreal step = 360.0 / n;
    for (int i = 0; i < n; ++i) {
      const qreal mid = style.rotation + i * step;
      const bool lit = i == style.lit;
      const QColor base = lit ? colour::lit : cols[i % 5];
      QRadialGradient g(c, r1);
      // The gradient is measured from the centre but the band begins at innerRatio, so the first
      // stop is placed there. Starting at 0 would leave most of the shading inside the hole.
      g.setColorAt(style.innerRatio, shade(base, lit ? 0 : -0.4));
      g.setColorAt(1, shade(base, lit ? 0.5 : 0.15));
      p.setBrush(g);
      p.setPen(QPen(colour::gold, std::max(1.0, r1 * 0.012)));
      p.drawPath(sector(c, r0, r1, mid - step / 2, mid + step / 2));
    }
    const qreal lr = (r0 + r1) / 2;
    const qreal chord = 2 * lr * std::sin(step * kDeg / 2);
    const QFont f = font(FontRole::Heading, int((r1 - r0) * 0.5));
    for (int i = 0; i < n; ++i) {
      const bool lit = i == style.lit;
      p.save();
      const qreal a = style.rotation + i * step;
      p.translate(polar(c, lr, a));
      // fmod keeps the sign of its input, so a second pass after adding 360 brings negative angles
      // into range: -30 becomes 330.
      const qreal norm = std::fmod(std::fmod(a, 360) + 360, 360);
      // Labels in the lower half are turned by another 180 degrees; at the very bottom this adds
      // up to 360, so the text stands upright.
      p.rotate(norm > 90 && norm < 270 ? a + 180 : a);
      const QRectF tb(-chord * 0.45, -(r1 - r0) * 0.4, chord * 0.9, (r1 - r0) * 0.8);
      drawOutlinedText(p, tb, style.labels[i], fittedFont(f, style.labels[i], tb.size()),
                       lit ? colour::redDark : colour::white, lit ? colour::white : colour::textOutline,
                       std::max(1.0, r1 / 70));
      p.restore();
    }
    if (style.lit >= 0 && style.lit < n) {
      const qreal mid = style.rotation + style.lit * step;
      drawGlow(p, sector(c, r0, r1, mid - step / 2, mid + step / 2), colour::lit, r1 * 0.05);
    }
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour::gold, std::max(1.5, r1 * 0.03)));
  // Both circles are stroked after the segments to cover their outer and inner edges.
  p.drawEllipse(c, r1, r1);
  p.drawEllipse(c, r0, r0);

  if (!style.centreText.isEmpty()) {
    QRadialGradient g(c - QPointF(0, r0 * 0.3), r0);
    g.setColorAt(0, shade(colour::royal, 0.1));
    g.setColorAt(1, colour::ink);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // Slightly smaller than the hole: the gold circle reaches 0.015 r1 inwards and the disc stops
    // at 0.02 r1, which leaves a thin gap. Without a centre text the hole stays unpainted.
    p.drawEllipse(c, r0 - r1 * 0.02, r0 - r1 * 0.02);
    const QRectF tb(c.x() - r0 * 0.75, c.y() - r0 * 0.5, r0 * 1.5, r0);
    drawOutlinedText(p, tb, style.centreText,
                     fittedFont(font(FontRole::Display, int(r0 * 0.8)), style.centreText, tb.size()), colour::gold,
                     colour::textOutline, std::max(1.5, r0 / 25));
  }
  p.restore();
}

}  // namespace art
