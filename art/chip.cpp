/*
 * Paints betting chips and a spinning coin as stacked layers, from shadow and edge up to the face
 * and its marks. Both are fitted to a centred square, and nearly all measures are fractions of it,
 * so they scale with the box. A chip's value picks its colours from a table and its text from the
 * label function. The coin fakes rotation by narrowing its width with the cosine of the turn. The
 * painter's state is saved and restored around each drawing.
 */
#include "art/chip.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/paint_kit.h"
#include "art/palette.h"

namespace art {

namespace {
struct ChipColour {
  int value;
  QColor body;
  QColor stripe;
};

// Must stay sorted by rising value, because the lookup below keeps the last entry that is not
// above the value asked for.
const ChipColour kChipColours[] = {
    {1, QColor(0x2f, 0x9b, 0xff), colour::white},
    {2, QColor(0xff, 0xc9, 0x1f), QColor(0x6b, 0x3c, 0x00)},
    {5, colour::red, colour::white},
    {10, QColor(0x1f, 0x3f, 0xd6), colour::goldLight},
    {20, colour::green, colour::white},
    {50, colour::orange, colour::white},
    {100, QColor(0x26, 0x26, 0x30), colour::gold},
    {500, colour::purple, colour::white},
    {1000, QColor(0xd8, 0x1b, 0x7a), colour::goldLight},
    {5000, colour::teal, colour::goldLight},
};

// Finds the largest listed value not above the given one: 75 gets the colours of 50, and 7000
// those of 5000. Anything below 1 falls back to the first entry, so there is always a result. The
// reference points into the static table and stays valid.
const ChipColour& entryFor(int value) {
  const ChipColour* best = &kChipColours[0];
  for (const auto& c : kChipColours)
    if (c.value <= value) best = &c;
  return *best;
}
}  // namespace

// Shortens whole thousands only: 10000 becomes "10K", but 1500 stays "1500", as dividing it would
// lose the 500.
QString chipLabel(int value) {
  if (value >= 1000 && value % 1000 == 0) return QString::number(value / 1000) + QLatin1Char('K');
  return QString::number(value);
}

void drawChip(QPainter& p, const QRectF& box, const ChipStyle& style) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const ChipColour& cc = entryFor(style.value);
  QRectF sq = squareIn(box);
  const qreal halo = sq.width() * 0.08;
  // Leaves an 8% margin for the halo, whether selected or not, so a chip keeps its size when it is
  // picked. In a box of 100 the square becomes 84 and the radius 42.
  sq.adjust(halo, halo, -halo, -halo);
  const qreal thick = sq.height() * 0.06;
  QRectF face(sq.left(), sq.top(), sq.width(), sq.height() - thick);
  if (style.selected) face.translate(0, -thick * 0.5);
  const QPointF c = face.center();
  const qreal r = face.width() / 2;

  if (style.selected) {
    // Painted before the chip, which covers its middle. With radius 42 and halo 8 the glow ends at
    // 54.8, and its fade starts at 80% of that, 43.8, just outside the face.
    QRadialGradient hg(c, r + halo * 1.6);
    hg.setColorAt(0.8, withAlpha(colour::lit, 0.9));
    hg.setColorAt(1, withAlpha(colour::lit, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(hg);
    p.drawEllipse(c, r + halo * 1.6, r + halo * 1.6);
  }

  // Edge of the chip seen below the face.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 100));
  p.drawEllipse(face.translated(0, thick * 1.6));
  p.setBrush(shade(cc.body, -0.5));
  p.drawEllipse(face.translated(0, thick));

  QRadialGradient body(c - QPointF(r * 0.3, r * 0.35), r * 1.3);
  body.setColorAt(0, shade(cc.body, 0.3));
  body.setColorAt(0.6, cc.body);
  body.setColorAt(1, shade(cc.body, -0.35));
  p.setBrush(body);
  p.drawEllipse(c, r, r);

  // Edge stripes: six blocks around the rim.
  QPainterPath stripes;
  for (int i = 0; i < 6; ++i) {
    // Wedges of 22 degrees start every 60 degrees, leaving gaps of 38. They run to the centre, and
    // subtracting the inner circle leaves only blocks between 0.74 r and r.
    const qreal a = i * 60.0 + 15;
    QPainterPath seg;
    seg.moveTo(c);
    seg.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), a, 22);
    seg.closeSubpath();
    stripes.addPath(seg);
  }
  QPainterPath inner;
  inner.addEllipse(c, r * 0.74, r * 0.74);
  p.setBrush(cc.stripe);
  p.drawPath(stripes.subtracted(inner));

  // Dashed inner ring and inlay with the value.
  p.setBrush(Qt::NoBrush);
  QPen dash(withAlpha(cc.stripe, 0.85), std::max(1.0, r * 0.045), Qt::DashLine, Qt::FlatCap);
  // Dash lengths count in pen widths, so the pattern grows with the chip.
  dash.setDashPattern({2.2, 1.6});
  p.setPen(dash);
  p.drawEllipse(c, r * 0.66, r * 0.66);

  QRadialGradient inlay(c - QPointF(0, r * 0.2), r * 0.62);
  inlay.setColorAt(0, colour::white);
  inlay.setColorAt(1, colour::cream);
  p.setPen(QPen(shade(cc.body, -0.3), std::max(1.0, r * 0.04)));
  p.setBrush(inlay);
  p.drawEllipse(c, r * 0.56, r * 0.56);

  const QString label = chipLabel(style.value);
  const QRectF tb(c.x() - r * 0.48, c.y() - r * 0.4, r * 0.96, r * 0.8);
  const QFont f = fittedFont(font(FontRole::Condensed, int(r * 0.62)), label, tb.size());
  drawOutlinedText(p, tb, label, f, shade(cc.body, -0.35), QColor(0, 0, 0, 0), 0);

  // The gloss goes on last so that it lies over the stripes and the value too.
  QPainterPath facePath;
  facePath.addEllipse(c, r, r);
  drawGloss(p, facePath, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0.3);
  p.restore();
}

void drawCoin(QPainter& p, const QRectF& box, const CoinStyle& style) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF sq = squareIn(box).adjusted(1, 1, -1, -1);
  // The visible share of the width: 1 face on, 0 edge on at a quarter turn. The width is held to
  // at least 8% of the square so the coin never vanishes. Turns outside 0..1 simply repeat.
  const qreal squeeze = std::abs(std::cos(style.turn * 2 * std::numbers::pi));
  const qreal w = std::max(sq.width() * 0.08, sq.width() * squeeze);
  const QRectF face(sq.center().x() - w / 2, sq.top(), w, sq.height());
  const bool back = std::cos(style.turn * 2 * std::numbers::pi) < 0;

  // Coin edge, visible as a rim when turned.
  const qreal edge = sq.width() * 0.06 * (1 - squeeze * 0.6);
  p.setPen(Qt::NoPen);
  p.setBrush(colour::goldDark);
  p.drawEllipse(face.translated(edge, 0));

  QRadialGradient g(face.center() - QPointF(face.width() * 0.2, face.height() * 0.25), sq.width() * 0.75);
  g.setColorAt(0, colour::goldLight);
  g.setColorAt(0.5, colour::gold);
  g.setColorAt(1, colour::goldDark);
  p.setPen(QPen(shade(colour::goldDark, -0.2), std::max(1.0, sq.width() * 0.03)));
  p.setBrush(g);
  p.drawEllipse(face);
  p.setPen(QPen(withAlpha(colour::goldLight, 0.9), std::max(1.0, sq.width() * 0.035)));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(face.adjusted(face.width() * 0.12, face.height() * 0.12, -face.width() * 0.12, -face.height() * 0.12));

  // Embossed star, scaled with the turn.
  if (squeeze > 0.2) {
    const QPointF c = face.center();
    const qreal ro = face.height() * 0.27, ri = ro * 0.45;
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
      // Ten points, 36 degrees apart from the top, alternate between outer and inner radius to
      // make five tips. Only x is squeezed, which narrows the star along with the coin.
      const qreal a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
      const qreal rr = (i % 2) ? ri : ro;
      const QPointF pt(c.x() + std::cos(a) * rr * squeeze, c.y() + std::sin(a) * rr);
      i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(shade(colour::goldDark, -0.1));
    p.drawPath(star.translated(sq.width() * 0.015, sq.width() * 0.02));
    p.setBrush(back ? colour::gold : colour::goldLight);
    p.drawPath(star);
  }
  p.restore();
}

}  // namespace art
