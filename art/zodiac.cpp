/*
 * Paints one zodiac sign tile and supplies the sign's symbol character and name. The tile is built
 * back to front in one call: glow, body, gloss, disc, glyph, caption, then the stake mark, so
 * later layers lie over earlier ones. Glyph, name and colour are looked up from the same sign
 * number, which is clamped to 0..11 each time. Nothing carries over between calls, and the
 * painter's state is restored at the end.
 */
#include "art/zodiac.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

#include "art/paint_kit.h"
#include "art/palette.h"

namespace art {

// The signs are twelve consecutive code points, so sign 11 gives U+2653. A sign of 12 gives that
// too, instead of running on into unrelated symbols.
QString zodiacGlyph(int sign) { return QString(QChar(char16_t(0x2648 + std::clamp(sign, 0, 11)))); }

QString zodiacName(int sign) {
  static const char* const names[] = {"ARIES", "TAURUS",  "GEMINI",      "CANCER",    "LEO",      "VIRGO",
                                      "LIBRA", "SCORPIO", "SAGITTARIUS", "CAPRICORN", "AQUARIUS", "PISCES"};
  return QString::fromLatin1(names[std::clamp(sign, 0, 11)]);
}

void drawZodiacTile(QPainter& p, const QRectF& box, const ZodiacStyle& style) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Fire, earth, air, water in turn.
  static const QColor elements[] = {QColor(0xff, 0x5a, 0x1e), QColor(0x2e, 0xb8, 0x4a), QColor(0x2a, 0x9d, 0xff),
                                    QColor(0x6a, 0x3c, 0xe8)};
  // Sign 5 gives 5 % 4 = 1, the green. The clamp comes first because a negative remainder would
  // index before the array.
  const QColor base = elements[std::clamp(style.sign, 0, 11) % 4];
  const bool lit = style.look == TileLook::Lit;
  const QRectF tile = box.adjusted(3, 3, -3, -3);
  const qreal r = std::min(tile.width(), tile.height()) * 0.16;
  const QPainterPath path = roundedRect(tile, r);
  if (lit) drawGlow(p, path, colour::lit, std::min(tile.width(), tile.height()) * 0.07);

  QRadialGradient g(tile.center() - QPointF(0, tile.height() * 0.2), std::max(tile.width(), tile.height()) * 0.8);
  g.setColorAt(0, shade(base, lit ? 0.65 : 0.25));
  g.setColorAt(0.6, lit ? shade(base, 0.25) : base);
  g.setColorAt(1, shade(base, -0.55));
  p.setPen(QPen(lit ? colour::lit : colour::gold, std::max(1.5, r * 0.22)));
  p.setBrush(g);
  p.drawPath(path);
  drawGloss(p, path, tile, 0.3);

  // Disc behind the glyph.
  const bool hasCaption = !style.caption.isEmpty() || style.captionRoom;
  // On a tile 100 pixels square with a caption, the disc is 100 * 0.72 * 0.78 = 56 pixels wide and
  // centred 42 down, so it ends near 70, above the caption band starting at 76.
  const qreal d = std::min(tile.width(), tile.height() * (hasCaption ? 0.72 : 0.86)) * 0.78;
  const QPointF c(tile.center().x(), tile.top() + (hasCaption ? tile.height() * 0.42 : tile.height() / 2));
  QRadialGradient dg(c - QPointF(d * 0.15, d * 0.15), d * 0.6);
  dg.setColorAt(0, QColor(255, 255, 255, 70));
  dg.setColorAt(1, QColor(0, 0, 0, 70));
  p.setPen(QPen(withAlpha(colour::goldLight, 0.7), std::max(1.0, d * 0.03)));
  p.setBrush(dg);
  p.drawEllipse(c, d / 2, d / 2);

  const QRectF gb(c.x() - d * 0.4, c.y() - d * 0.4, d * 0.8, d * 0.8);
  drawOutlinedText(p, gb, zodiacGlyph(style.sign), fontPx(FontRole::Symbol, d * 0.62), colour::white, shade(base, -0.7),
                   std::max(1.0, d * 0.03));

  if (!style.caption.isEmpty()) {
    const QRectF cb(tile.left() + tile.width() * 0.06, tile.bottom() - tile.height() * 0.24, tile.width() * 0.88,
                    tile.height() * 0.18);
    drawOutlinedText(p, cb, style.caption,
                     fittedFont(font(FontRole::Condensed, int(cb.height() * 0.85)), style.caption, cb.size()),
                     colour::white, colour::textOutline, std::max(1.0, cb.height() / 14));
  }

  if (style.look == TileLook::Staked) {
    // For that same tile the mark is 22 pixels wide, its centre 17.6 in from the top and right
    // edges.
    const qreal s = std::min(tile.width(), tile.height()) * 0.22;
    p.setPen(QPen(colour::white, std::max(1.0, s * 0.1)));
    p.setBrush(colour::gold);
    p.drawEllipse(QPointF(tile.right() - s * 0.8, tile.top() + s * 0.8), s / 2, s / 2);
  }
  p.restore();
}

}  // namespace art
