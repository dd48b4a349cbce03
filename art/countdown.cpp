/*
 * Draws a round clock face with a ring for the share of time left, the seconds as digits and an
 * optional caption. It keeps no time itself: the picture depends only on the style passed in, so
 * the caller has to repaint as seconds change. One urgency test sets both the accent of glow and
 * ring and the colour of the digits.
 */
#include "art/countdown.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

#include "art/paint_kit.h"
#include "art/palette.h"

namespace art {

void drawCountdown(QPainter& p, const QRectF& box, const CountdownStyle& style) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF sq = squareIn(box).adjusted(3, 3, -3, -3);
  const QPointF c = sq.center();
  const qreal r = sq.width() / 2;
  // Strictly below: with the default limit of 11, a value of 10 is urgent and 11 is not.
  const bool urgent = style.seconds < style.urgentBelow;
  const QColor accent = urgent ? colour::urgent : colour::cyan;

  QPainterPath disc;
  disc.addEllipse(c, r, r);
  drawGlow(p, disc, accent, r * 0.08);
  QRadialGradient face(c - QPointF(0, r * 0.3), r * 1.1);
  face.setColorAt(0, shade(colour::night, 0.2));
  face.setColorAt(1, colour::ink);
  p.setPen(QPen(colour::gold, std::max(1.5, r * 0.05)));
  p.setBrush(face);
  p.drawPath(disc);

  // Track and the remaining part of the period.
  const qreal ringW = r * 0.13;
  const QRectF ring = sq.adjusted(r * 0.16, r * 0.16, -r * 0.16, -r * 0.16);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 35), ringW, Qt::SolidLine, Qt::FlatCap));
  p.drawEllipse(ring);
  // The cast avoids integer division, and a total of zero or less gives an empty ring instead of
  // dividing by it. The clamp covers seconds outside the period.
  const qreal frac = style.total > 0 ? std::clamp(qreal(style.seconds) / style.total, 0.0, 1.0) : 0;
  if (frac > 0) {
    QConicalGradient cg(c, 90);
    cg.setColorAt(0, shade(accent, 0.5));
    cg.setColorAt(1, shade(accent, -0.3));
    p.setPen(QPen(QBrush(cg), ringW, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This starts at
    // twelve and the minus sign runs it clockwise: 45 of 180 seconds gives -1440, a quarter ring.
    p.drawArc(ring, 90 * 16, int(-frac * 360 * 16));
  }

  // Pads to two digits: 7 gives "07", 128 stays "128" and negative values show "00".
  const QString digits = QStringLiteral("%1").arg(std::max(0, style.seconds), 2, 10, QLatin1Char('0'));
  const bool hasCaption = !style.caption.isEmpty();
  // The digits move up by a tenth of the radius to make room for a caption.
  const QRectF db(c.x() - r * 0.6, c.y() - r * (hasCaption ? 0.5 : 0.4), r * 1.2, r * 0.75);
  drawOutlinedText(p, db, digits, fittedFont(font(FontRole::Display, int(r * 0.7)), digits, db.size()),
                   urgent ? colour::urgent : colour::white, colour::textOutline, std::max(1.5, r / 30));
  if (hasCaption) {
    const QRectF cb(c.x() - r * 0.55, c.y() + r * 0.25, r * 1.1, r * 0.3);
    drawOutlinedText(p, cb, style.caption,
                     fittedFont(font(FontRole::Condensed, int(r * 0.22)), style.caption, cb.size()), colour::gold,
                     QColor(0, 0, 0, 0), 0);
  }
  p.restore();
}

}  // namespace art
