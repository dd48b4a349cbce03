#include "art/paint_kit.h"

#include <QCache>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace art {

QFont fittedFont(const QFont& font, const QString& text, const QSizeF& size) {
  QFont f = font;
  QFontMetricsF fm(f);
  const qreal w = fm.horizontalAdvance(text);
  const qreal h = fm.ascent() + fm.descent() * 0.3;
  qreal scale = 1.0;
  if (w > size.width() && w > 0) scale = size.width() / w;
  if (h * scale > size.height() && h > 0) scale = size.height() / h;
  if (scale < 1.0) f.setPixelSize(std::max(1, int(f.pixelSize() * scale)));
  return f;
}

namespace {

// Glyph outlines are the slow part of outlined text; labels repeat across paints, so their paths
// are kept by font and text (positioned at the origin's baseline).
const QPainterPath& textPath(const QFont& font, const QString& text) {
  static QCache<QString, QPainterPath> cache(600);
  const QString key = font.key() + QLatin1Char('\x1f') + text;
  if (QPainterPath* hit = cache.object(key)) return *hit;
  auto* path = new QPainterPath;
  path->addText(QPointF(0, 0), font, text);
  cache.insert(key, path);
  return *cache.object(key);
}

}  // namespace

void drawOutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& fill,
                      const QColor& outline, qreal outlineWidth, int flags) {
  if (text.isEmpty()) return;
  const QFontMetricsF fm(font);
  const qreal w = fm.horizontalAdvance(text);
  qreal x = box.center().x() - w / 2;
  if (flags & Qt::AlignLeft)
    x = box.left();
  else if (flags & Qt::AlignRight)
    x = box.right() - w;
  // Cap height keeps digits and capitals optically centred.
  const qreal cap = fm.capHeight() > 0 ? fm.capHeight() : fm.ascent() * 0.72;
  qreal y = box.center().y() + cap / 2;
  if (flags & Qt::AlignTop)
    y = box.top() + fm.ascent();
  else if (flags & Qt::AlignBottom)
    y = box.bottom() - fm.descent();

  const QPainterPath path = textPath(font, text).translated(x, y);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (outlineWidth > 0) {
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  } else if (outline.alpha() > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    const qreal d = std::max(1.0, font.pixelSize() / 18.0);
    p.drawPath(path.translated(d, d));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

void drawGlow(QPainter& p, const QPainterPath& shape, const QColor& colour, qreal width) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  const int steps = 5;
  for (int i = steps; i >= 1; --i) {
    QColor c = colour;
    c.setAlphaF(float(colour.alphaF() * 0.22 * (steps + 1 - i) / steps));
    p.setPen(QPen(c, width * 2 * i / steps, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
  }
  p.restore();
}

void drawGloss(QPainter& p, const QPainterPath& shape, const QRectF& bounds, qreal strength) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipPath(shape, Qt::IntersectClip);
  QRectF top = bounds;
  top.setHeight(bounds.height() * 0.52);
  QLinearGradient g(top.topLeft(), top.bottomLeft());
  g.setColorAt(0, QColor(255, 255, 255, int(255 * strength)));
  g.setColorAt(1, QColor(255, 255, 255, int(255 * strength * 0.15)));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  const qreal r = std::min(top.height(), top.width()) * 0.5;
  p.drawRoundedRect(top.adjusted(bounds.width() * 0.04, bounds.height() * 0.04, -bounds.width() * 0.04, 0), r, r);
  p.restore();
}

QPainterPath roundedRect(const QRectF& r, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

QRectF squareIn(const QRectF& box) {
  const qreal s = std::min(box.width(), box.height());
  return QRectF(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
}

}  // namespace art
