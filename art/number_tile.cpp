/*
 * Paints one bet position in layers: glow or drop shadow, body with rim, inner plate, gloss,
 * label, and last the stake badge. The look picks the colours and rim, and nearly every size is a
 * fraction of the tile's shorter side, so tiles keep their proportions at different sizes. The
 * shared helpers restore the painter after themselves, so the order of calls here decides only
 * what covers what.
 */
#include "art/number_tile.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

#include "art/chip.h"
#include "art/paint_kit.h"

namespace art {

void drawNumberTile(QPainter& p, const QRectF& box, const NumberTileStyle& style) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const bool lit = style.look == TileLook::Lit;
  const bool staked = style.look == TileLook::Staked;
  // The inset leaves a small margin, but the glow and the badge can still pass the box edge. For a
  // 100 x 100 box, m is 94 and the glow reaches about 8.5 beyond the tile.
  const QRectF tile = box.adjusted(3, 3, -3, -3);
  const qreal m = std::min(tile.width(), tile.height());
  const qreal r = m * 0.16;
  const QPainterPath path = roundedRect(tile, r);

  if (lit)
    drawGlow(p, path, colour::lit, m * 0.09);
  else {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 100));
    p.drawPath(roundedRect(tile.translated(0, m * 0.04), r));
  }

  const QColor base = lit ? colour::gold : staked ? shade(style.colour, 0.15) : style.colour;
  QLinearGradient g(tile.topLeft(), tile.bottomLeft());
  g.setColorAt(0, shade(base, lit ? 0.6 : 0.3));
  g.setColorAt(0.55, base);
  g.setColorAt(1, shade(base, lit ? -0.25 : -0.5));
  p.setBrush(g);
  p.setPen(QPen(lit ? colour::white : staked ? colour::lit : colour::gold, std::max(1.5, m * (staked ? 0.06 : 0.04))));
  p.drawPath(path);

  // Inner plate behind the number.
  const QRectF plate = tile.adjusted(m * 0.1, m * 0.1, -m * 0.1, -m * 0.1);
  p.setPen(QPen(withAlpha(lit ? colour::white : colour::goldLight, 0.45), std::max(1.0, m * 0.015)));
  p.setBrush(withAlpha(lit ? colour::white : colour::ink, lit ? 0.25 : 0.3));
  p.drawRoundedRect(plate, r * 0.6, r * 0.6);
  drawGloss(p, path, tile, lit ? 0.5 : 0.3);

  // A size that truncates to 0 makes font() use the role's own size, which fittedFont then shrinks
  // to the plate.
  const QFont f = fittedFont(font(FontRole::Display, int(plate.height() * 0.72)), style.label, plate.size() * 0.88);
  drawOutlinedText(p, plate, style.label, f, lit ? colour::redDark : colour::white,
                   lit ? colour::white : colour::textOutline, std::max(1.5, f.pixelSize() / 16.0));

  // The badge needs both the staked look and a text; a lit tile shows no badge even when stake is
  // set.
  if (staked && !style.stake.isEmpty()) {
    // Stake badge in the corner: a small chip-coloured pill.
    const QFont sf = font(FontRole::Condensed, int(m * 0.2));
    const qreal bh = m * 0.3;
    // The pill widens with the text, from its own height up to 80% of the tile. With m = 94 on a
    // square tile, three characters give 28.2 * 1.86 = 52.5, and five are held at 75.2.
    const qreal bw = std::clamp(bh * (0.6 + 0.42 * style.stake.size()), bh, tile.width() * 0.8);
    const QRectF badge(tile.right() - bw - m * 0.03, tile.top() - bh * 0.25, bw, bh);
    QLinearGradient bg(badge.topLeft(), badge.bottomLeft());
    bg.setColorAt(0, shade(colour::red, 0.3));
    bg.setColorAt(1, colour::redDark);
    p.setPen(QPen(colour::white, std::max(1.0, m * 0.025)));
    p.setBrush(bg);
    p.drawRoundedRect(badge, bh / 2, bh / 2);
    drawOutlinedText(p, badge.adjusted(bh * 0.2, 0, -bh * 0.2, 0), style.stake,
                     fittedFont(sf, style.stake, badge.size() * 0.8), colour::white, QColor(0, 0, 0, 0), 0);
  }
  p.restore();
}

}  // namespace art
