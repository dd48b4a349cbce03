/*
 * Paints one playing card, face up or face down, at the largest 5:7 size that fits the caller's
 * box. drawCard lays down glow, shadow and paper, then either hands over to drawBack and stops, or
 * draws the corner indices and a centre chosen from the rank text: a court figure, a pip pattern
 * or one large suit. Suit marks and the star on the back go through the same glyph helper. Sizes
 * are fractions of the card, with minimum pen widths so that lines survive on small cards.
 */
#include "art/card.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <vector>

#include "art/paint_kit.h"

namespace art {

QString suitGlyph(Suit s) {
  switch (s) {
    case Suit::Spades:
      return QStringLiteral("\u2660");
    case Suit::Hearts:
      return QStringLiteral("\u2665");
    case Suit::Diamonds:
      return QStringLiteral("\u2666");
    case Suit::Clubs:
      return QStringLiteral("\u2663");
  }
  // Reached only by a value outside the four suits. With no default in the switch, a compiler can
  // warn when a suit is added without a glyph.
  return {};
}

QColor suitColour(Suit s) { return (s == Suit::Hearts || s == Suit::Diamonds) ? colour::suitRed : colour::suitBlack; }

namespace {

// Shrinks the longer side to reach 5:7, centres the result and takes 1 px off each edge for the
// outline. A box of 200 by 140 is too wide, so w becomes 100 and the card ends up 98 by 138.
QRectF cardRect(const QRectF& box) {
  const qreal ratio = 5.0 / 7.0;
  qreal w = box.width(), h = box.height();
  if (w / h > ratio)
    w = h * ratio;
  else
    h = w / ratio;
  return QRectF(box.center().x() - w / 2, box.center().y() - h / 2, w, h).adjusted(1, 1, -1, -1);
}

// Moves the origin to c first, so the half turn for flipped marks spins the character in place.
// The text box is centred on that origin, and the outline is fully transparent with zero width.
void glyph(QPainter& p, const QPointF& c, qreal size, const QString& text, const QColor& col, bool flipped) {
  p.save();
  p.translate(c);
  if (flipped) p.rotate(180);
  const QRectF b(-size, -size * 0.6, size * 2, size * 1.2);
  drawOutlinedText(p, b, text, fontPx(FontRole::Symbol, size), col, QColor(0, 0, 0, 0), 0);
  p.restore();
}

// A pip centre as fractions of the pip area: x from left to right, y from 0 at the top to 1 at the
// bottom.
struct Pip {
  qreal x, y;
};

// Gives exactly n positions for n from 2 to 10 and an empty list for anything else. Rows with y
// above 0.5 are drawn upside down by drawCard, so the y values decide the turn as well as the
// place.
std::vector<Pip> pipLayout(int n) {
  const qreal L = 0.18, M = 0.5, R = 0.82;
  switch (n) {
    case 2:
      return {{M, 0}, {M, 1}};
    case 3:
      return {{M, 0}, {M, 0.5}, {M, 1}};
    case 4:
      return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
    case 5:
      return {{L, 0}, {R, 0}, {M, 0.5}, {L, 1}, {R, 1}};
    case 6:
      return {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 7:
      return {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
    case 8:
      return {{L, 0}, {R, 0}, {M, 0.25}, {L, 0.5}, {R, 0.5}, {M, 0.75}, {L, 1}, {R, 1}};
    case 9:
      return {{L, 0}, {R, 0}, {L, 1.0 / 3}, {R, 1.0 / 3}, {M, 0.5}, {L, 2.0 / 3}, {R, 2.0 / 3}, {L, 1}, {R, 1}};
    case 10:
      // The two middle pips sit halfway between side rows: 1/6 lies between 0 and 1/3, and 5/6
      // between 2/3 and 1.
      return {{L, 0},       {R, 0},       {M, 1.0 / 6}, {L, 1.0 / 3}, {R, 1.0 / 3},
              {L, 2.0 / 3}, {R, 2.0 / 3}, {M, 5.0 / 6}, {L, 1},       {R, 1}};
    default:
      return {};
  }
}

QPainterPath crown(const QRectF& r, int kind) {
  // kind 0: king's five-point crown, 1: queen's tiara, 2: jack's cap.
  QPainterPath path;
  const qreal w = r.width(), h = r.height();
  if (kind == 0) {
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + h * 0.25);
    path.lineTo(r.left() + w * 0.22, r.top() + h * 0.6);
    path.lineTo(r.left() + w * 0.36, r.top());
    path.lineTo(r.left() + w * 0.5, r.top() + h * 0.5);
    path.lineTo(r.left() + w * 0.64, r.top());
    path.lineTo(r.left() + w * 0.78, r.top() + h * 0.6);
    path.lineTo(r.right(), r.top() + h * 0.25);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
  } else if (kind == 1) {
    path.moveTo(r.left() + w * 0.05, r.bottom());
    path.cubicTo(QPointF(r.left(), r.top() + h * 0.4), QPointF(r.left() + w * 0.3, r.top() + h * 0.3),
                 QPointF(r.center().x(), r.top()));
    // Mirrors the curve above about the vertical centre line; change both together to keep the
    // shape even.
    path.cubicTo(QPointF(r.right() - w * 0.3, r.top() + h * 0.3), QPointF(r.right(), r.top() + h * 0.4),
                 QPointF(r.right() - w * 0.05, r.bottom()));
    path.closeSubpath();
  } else {
    path.moveTo(r.left(), r.bottom());
    // This curve ends a tenth of the width beyond the right edge of r, so the cap overhangs on
    // that side.
    path.cubicTo(QPointF(r.left(), r.top()), QPointF(r.right() - w * 0.1, r.top() - h * 0.1),
                 QPointF(r.right() + w * 0.1, r.top() + h * 0.45));
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
  }
  return path;
}

// Paints from back to front: frame, robe, band, suit, head, then hair or beard and the headwear.
// Later parts cover the edges of earlier ones, so the order matters. A rank that is neither K nor
// Q is drawn as a jack.
void drawCourt(QPainter& p, const QRectF& frame, const QString& rank, Suit suit) {
  const bool redSuit = suit == Suit::Hearts || suit == Suit::Diamonds;
  const QColor robe = redSuit ? colour::red : colour::royal;
  const QColor trim = colour::gold;
  const int kind = rank == QLatin1String("K") ? 0 : rank == QLatin1String("Q") ? 1 : 2;

  QLinearGradient bg(frame.topLeft(), frame.bottomLeft());
  bg.setColorAt(0, QColor(0xff, 0xf6, 0xd8));
  bg.setColorAt(1, QColor(0xf6, 0xdc, 0x9a));
  p.setPen(QPen(trim, std::max(1.0, frame.width() * 0.025)));
  p.setBrush(bg);
  p.drawRoundedRect(frame, frame.width() * 0.06, frame.width() * 0.06);

  p.save();
  // Set after the frame is drawn, so its border stays whole while the robe and feather are cut at
  // its edge.
  p.setClipRect(frame.adjusted(1, 1, -1, -1));
  const qreal w = frame.width(), h = frame.height();
  // The figure hangs on these two values: the head centre, 40% down the frame, and the head
  // radius, 17% of its width. Features and headwear are placed in multiples of hr.
  const QPointF headC(frame.center().x(), frame.top() + h * 0.4);
  const qreal hr = w * 0.17;

  // Shoulders and robe.
  QPainterPath body;
  body.moveTo(frame.left() + w * 0.06, frame.bottom());
  body.cubicTo(QPointF(frame.left() + w * 0.08, headC.y() + hr * 1.3),
               QPointF(headC.x() - hr * 1.6, headC.y() + hr * 0.9), QPointF(headC.x(), headC.y() + hr * 0.9));
  body.cubicTo(QPointF(headC.x() + hr * 1.6, headC.y() + hr * 0.9),
               QPointF(frame.right() - w * 0.08, headC.y() + hr * 1.3),
               QPointF(frame.right() - w * 0.06, frame.bottom()));
  body.closeSubpath();
  // Both ends have y 0, so the shading runs purely from left to right: dark sides and a lighter
  // middle.
  QLinearGradient rg(frame.left(), 0, frame.right(), 0);
  rg.setColorAt(0, shade(robe, -0.35));
  rg.setColorAt(0.5, shade(robe, 0.2));
  rg.setColorAt(1, shade(robe, -0.35));
  p.setPen(QPen(shade(robe, -0.6), std::max(1.0, w * 0.015)));
  p.setBrush(rg);
  p.drawPath(body);
  // Gold collar band.
  p.setPen(QPen(trim, w * 0.05, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(headC.x(), headC.y() + hr * 1.0), QPointF(headC.x(), frame.bottom()));

  // Suit glyph on the chest.
  glyph(p, QPointF(headC.x(), headC.y() + (frame.bottom() - headC.y()) * 0.6), w * 0.2, suitGlyph(suit), colour::white,
        false);

  // Head.
  QRadialGradient skin(headC - QPointF(hr * 0.3, hr * 0.3), hr * 1.4);
  skin.setColorAt(0, QColor(0xff, 0xe2, 0xc0));
  skin.setColorAt(1, QColor(0xe0, 0xa8, 0x78));
  p.setPen(QPen(QColor(0x8a, 0x55, 0x2e), std::max(1.0, w * 0.012)));
  p.setBrush(skin);
  p.drawEllipse(headC, hr, hr * 1.1);
  // Eyes and smile.
  p.setPen(Qt::NoPen);
  p.setBrush(colour::ink);
  p.drawEllipse(headC + QPointF(-hr * 0.35, -hr * 0.1), hr * 0.1, hr * 0.12);
  p.drawEllipse(headC + QPointF(hr * 0.35, -hr * 0.1), hr * 0.1, hr * 0.12);
  p.setPen(QPen(shade(colour::red, -0.2), std::max(1.0, hr * 0.1), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. From 200 through
  // 140 degrees ends at 340, which is the lower part of the ellipse, hence a smile.
  p.drawArc(QRectF(headC.x() - hr * 0.35, headC.y() + hr * 0.05, hr * 0.7, hr * 0.5), 200 * 16, 140 * 16);
  if (kind == 0) {  // beard
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7a, 0x4a, 0x1e));
    QPainterPath beard;
    // Two curves between the same cheek points make a crescent. On the centre line it runs from
    // 0.6 hr to 1.1 hr below the head centre, just under the smile, which ends at 0.55 hr.
    beard.moveTo(headC + QPointF(-hr * 0.95, hr * 0.2));
    beard.quadTo(headC + QPointF(0, hr * 2.0), headC + QPointF(hr * 0.95, hr * 0.2));
    beard.quadTo(headC + QPointF(0, hr * 1.0), headC + QPointF(-hr * 0.95, hr * 0.2));
    p.drawPath(beard);
  } else if (kind == 1) {  // hair
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5a, 0x2e, 0x12));
    QPainterPath hair;
    hair.moveTo(headC + QPointF(-hr * 0.9, -hr * 0.5));
    hair.cubicTo(headC + QPointF(-hr * 1.6, hr * 0.6), headC + QPointF(-hr * 1.3, hr * 1.6),
                 headC + QPointF(-hr * 0.8, hr * 1.5));
    hair.lineTo(headC + QPointF(-hr * 0.9, hr * 0.2));
    hair.closeSubpath();
    p.drawPath(hair);
    QTransform mirror;
    // Qt applies the last call to a point first: shift the head to x 0, flip, shift back. With the
    // head at x 100, a point at 84 lands on 116.
    mirror.translate(headC.x(), 0).scale(-1, 1).translate(-headC.x(), 0);
    p.drawPath(mirror.map(hair));
  }

  // Headwear.
  const qreal cw = hr * (kind == 2 ? 2.2 : 2.0);
  // Both height pairs put the lower edge at the same place, 0.85 hr above the head centre (2.1 -
  // 1.25 and 1.8 - 0.95), so the headwear overlaps the top of the head at 1.1 hr.
  const QRectF cr(headC.x() - cw / 2, headC.y() - hr * (kind == 0 ? 2.1 : 1.8), cw, hr * (kind == 0 ? 1.25 : 0.95));
  const QPainterPath cp = crown(cr, kind);
  QLinearGradient cg(cr.topLeft(), cr.bottomLeft());
  const QColor capCol = kind == 2 ? shade(robe, 0.1) : colour::gold;
  cg.setColorAt(0, shade(capCol, 0.5));
  cg.setColorAt(1, shade(capCol, -0.3));
  p.setPen(QPen(shade(capCol, -0.6), std::max(1.0, w * 0.012)));
  p.setBrush(cg);
  p.drawPath(cp);
  p.setPen(Qt::NoPen);
  // This brush fills the jack's band or the large middle jewel of the other two; the feather and
  // the small jewels set their own.
  p.setBrush(kind == 2 ? colour::gold : colour::red);
  if (kind == 2) {
    p.drawRect(QRectF(cr.left(), cr.bottom() - cr.height() * 0.22, cr.width(), cr.height() * 0.22));
    // Feather.
    QPainterPath feather;
    feather.moveTo(cr.center().x() + cw * 0.1, cr.top() + cr.height() * 0.3);
    feather.quadTo(cr.right() + cw * 0.3, cr.top() - cr.height() * 0.6, cr.right() + cw * 0.45,
                   cr.top() - cr.height() * 0.2);
    feather.quadTo(cr.right(), cr.top(), cr.center().x() + cw * 0.1, cr.top() + cr.height() * 0.3);
    p.setBrush(colour::white);
    p.setPen(QPen(colour::steel, 1));
    p.drawPath(feather);
  } else {
    p.drawEllipse(QPointF(cr.center().x(), cr.bottom() - cr.height() * 0.25), cw * 0.08, cw * 0.08);
    p.setBrush(colour::green);
    p.drawEllipse(QPointF(cr.left() + cw * 0.2, cr.bottom() - cr.height() * 0.25), cw * 0.05, cw * 0.05);
    p.drawEllipse(QPointF(cr.right() - cw * 0.2, cr.bottom() - cr.height() * 0.25), cw * 0.05, cw * 0.05);
  }
  p.restore();
}

// Covers the paper that drawCard has already painted, apart from a margin of 7% of the card's
// width that remains as a pale border.
void drawBack(QPainter& p, const QRectF& card, const QColor& col) {
  const qreal r = card.width() * 0.08;
  const QRectF inner =
      card.adjusted(card.width() * 0.07, card.width() * 0.07, -card.width() * 0.07, -card.width() * 0.07);
  QLinearGradient g(inner.topLeft(), inner.bottomRight());
  g.setColorAt(0, shade(col, 0.15));
  g.setColorAt(1, shade(col, -0.35));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(inner, r * 0.6, r * 0.6);

  p.save();
  p.setClipRect(inner);
  const qreal step = inner.width() / 6;
  p.setPen(QPen(withAlpha(colour::goldLight, 0.5), std::max(1.0, step * 0.08)));
  // The lines run at 45 degrees, each moving sideways by the inner height. Starting that far left
  // of the edge fills the lower left corner, and the clip removes what sticks out.
  for (qreal t = -inner.height(); t < inner.width() + inner.height(); t += step) {
    p.drawLine(QPointF(inner.left() + t, inner.top()), QPointF(inner.left() + t + inner.height(), inner.bottom()));
    p.drawLine(QPointF(inner.left() + t, inner.bottom()), QPointF(inner.left() + t + inner.height(), inner.top()));
  }
  p.restore();

  // The border comes after the lattice to cover the cut line ends, and with no brush, since a fill
  // would hide the pattern.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour::gold, std::max(1.0, card.width() * 0.02)));
  p.drawRoundedRect(inner, r * 0.6, r * 0.6);

  const QPointF c = inner.center();
  const qreal mr = inner.width() * 0.26;
  QRadialGradient mg(c - QPointF(mr * 0.3, mr * 0.3), mr * 1.2);
  mg.setColorAt(0, colour::goldLight);
  mg.setColorAt(1, colour::goldDark);
  p.setPen(QPen(colour::white, std::max(1.0, card.width() * 0.02)));
  p.setBrush(mg);
  p.drawEllipse(c, mr, mr);
  glyph(p, c, mr * 1.2, QStringLiteral("\u2605"), shade(col, -0.2), false);
}

}  // namespace

void drawCard(QPainter& p, const QRectF& box, const CardStyle& style) {
  const PictureMarks face;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card = cardRect(box);
  const qreal r = card.width() * 0.08;
  const QPainterPath outline = roundedRect(card, r);

  // The glow and the shadow go first, so the paper hides the part of them that lies under the
  // card.
  if (style.highlighted) drawGlow(p, outline, colour::lit, card.width() * 0.08);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 80));
  p.drawPath(roundedRect(card.translated(card.width() * 0.02, card.width() * 0.03), r));

  QLinearGradient paper(card.topLeft(), card.bottomRight());
  paper.setColorAt(0, colour::white);
  paper.setColorAt(1, QColor(0xee, 0xea, 0xe0));
  p.setBrush(paper);
  p.setPen(QPen(style.highlighted ? colour::gold : QColor(0x9a, 0x9a, 0xa8),
                std::max(1.0, card.width() * (style.highlighted ? 0.035 : 0.012))));
  p.drawPath(outline);

  // A face-down card ends here, so its rank and suit have no effect on the picture. This early
  // return needs its own restore to match the save above.
  if (!style.faceUp) {
    drawBack(p, card, style.backColour);
    p.restore();
    return;
  }

  const QColor ink = suitColour(style.suit);
  const QString sg = suitGlyph(style.suit);
  const qreal w = card.width(), h = card.height();

  // Corner indices, top-left and (turned) bottom-right.
  const qreal idxW = w * 0.22;
  // The second pass turns the painter half a circle about the card's centre and runs the same
  // code, so the top-left coordinates land at the bottom right.
  for (int corner = 0; corner < 2; ++corner) {
    p.save();
    if (corner == 1) {
      p.translate(card.center());
      p.rotate(180);
      p.translate(-card.center());
    }
    const QRectF rankBox(card.left() + w * 0.03, card.top() + h * 0.025, idxW, h * 0.13);
    // The font is fitted to the narrow index box, since a rank of two characters such as 10 needs
    // more width than the rest.
    drawOutlinedText(p, rankBox, style.rank,
                     fittedFont(font(FontRole::Condensed, int(h * 0.13)), style.rank, rankBox.size()), ink,
                     QColor(0, 0, 0, 0), 0);
    glyph(p, QPointF(rankBox.center().x(), rankBox.bottom() + h * 0.05), h * 0.085, sg, ink, false);
    p.restore();
  }

  const QRectF centre(card.left() + w * 0.23, card.top() + h * 0.12, w * 0.54, h * 0.76);
  const bool court =
      style.rank == QLatin1String("J") || style.rank == QLatin1String("Q") || style.rank == QLatin1String("K");
  // toInt gives 0 for text that is not a number, so an ace written as A falls through to the
  // single large suit, as would 1 or 11.
  const int n = style.rank.toInt();
  if (court) {
    drawCourt(p, centre, style.rank, style.suit);
  } else if (n >= 2 && n <= 10) {
    // The smaller of two limits wins; 9 and 10 have four rows at the sides and get a tighter
    // height limit. On a card of 100 by 140 the centre is 54 by 106.4, so the width limit of about
    // 18.4 px decides.
    const qreal ps = std::min(centre.width() * 0.34, centre.height() * (n >= 9 ? 0.19 : 0.23));
    // Pip centres at y 0 and 1 would hang half outside the centre area, so it is shortened by 0.45
    // of a pip at top and bottom.
    const QRectF area = centre.adjusted(0, ps * 0.45, 0, -ps * 0.45);
    for (const Pip& pip : pipLayout(n)) {
      const QPointF at(area.left() + pip.x * area.width(), area.top() + pip.y * area.height());
      // Pips below the middle are turned over, while those at exactly 0.5 stay upright. A seven
      // has five upright and two turned.
      glyph(p, at, ps, sg, ink, pip.y > 0.5);
    }
  } else {
    // Ace or any other rank: one large suit.
    glyph(p, centre.center(), centre.width() * 0.8, sg, ink, false);
  }
  p.restore();
}

}  // namespace art
