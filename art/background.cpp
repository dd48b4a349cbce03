#include "art/background.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {

void drawRays(QPainter& p, const QRectF& box, const QColor& c) {
  const QPointF o = box.center();
  const qreal r = std::hypot(box.width(), box.height());
  const int rays = 24;
  QPainterPath path;
  for (int i = 0; i < rays; ++i) {
    const qreal a0 = 2 * std::numbers::pi * i / rays;
    const qreal a1 = a0 + std::numbers::pi / rays;
    path.moveTo(o);
    path.lineTo(o + QPointF(std::cos(a0) * r, std::sin(a0) * r));
    path.lineTo(o + QPointF(std::cos(a1) * r, std::sin(a1) * r));
    path.closeSubpath();
  }
  // Low-alpha rays need no antialiasing, which keeps this full-screen fill cheap.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(path);
  p.setRenderHint(QPainter::Antialiasing, true);
}

void drawDots(QPainter& p, const QRectF& box, const QColor& c) {
  // One tile of the staggered grid, repeated by the brush: far cheaper than a thousand ellipses.
  const qreal step = std::max(12.0, std::min(box.width(), box.height()) / 28);
  const qreal d = step * 0.18;
  const QSize tileSize(int(step + 0.5), int(step * 1.732 + 0.5));
  QImage tile(tileSize, QImage::Format_ARGB32_Premultiplied);
  tile.fill(Qt::transparent);
  {
    QPainter tp(&tile);
    tp.setRenderHint(QPainter::Antialiasing);
    tp.setPen(Qt::NoPen);
    tp.setBrush(c);
    const qreal w = tileSize.width(), h = tileSize.height();
    for (const QPointF& at : {QPointF(0, 0), QPointF(w, 0), QPointF(0, h), QPointF(w, h), QPointF(w / 2, h / 2)})
      tp.drawEllipse(at, d, d);
  }
  QBrush brush(tile);
  brush.setTransform(QTransform::fromTranslate(box.left(), box.top()));
  p.fillRect(box, brush);
}

// The lattice's lines, each cut to the rows from y0 to y1.
QPainterPath latticeRows(const QRectF& box, qreal step, qreal y0, qreal y1) {
  QPainterPath path;
  const qreal h = box.height(), span = box.width() + h;
  for (qreal t = -h; t < span; t += step) {
    // Down to the right from (left + t, top), and up to the right from (left + t, bottom).
    path.moveTo(box.left() + t + (y0 - box.top()), y0);
    path.lineTo(box.left() + t + (y1 - box.top()), y1);
    path.moveTo(box.left() + t + (box.bottom() - y0), y0);
    path.lineTo(box.left() + t + (box.bottom() - y1), y1);
  }
  return path;
}

void drawDiamonds(QPainter& p, const QRectF& box, const QColor& c) {
  const qreal step = std::max(16.0, std::min(box.width(), box.height()) / 14);
  const qreal width = std::max(1.0, step / 24);
  p.setPen(QPen(c, width));
  p.setBrush(Qt::NoBrush);
  const QTransform& m = p.worldTransform();
  if (m.m12() != 0 || m.m21() != 0 || m.m22() <= 0 || c.alpha() == 255) {
    p.drawPath(latticeRows(box, step, box.top(), box.bottom()));
    return;
  }
  // A translucent stroke is filled as one outline, and the whole lattice's outflows the
  // rasterizer's cell pool, which then walks every edge again band after band (tens of ms for a
  // screen's backdrop). Bands of whole device rows, each with the lines cut to it, keep every
  // fill inside the pool; the bands meet on pixel edges, so no pixel is blended twice.
  const QRectF device = m.mapRect(box);
  const qreal lines = 2 * box.width() / step + 2;
  const int rows = std::clamp(int(512 / lines), 2, 16);
  for (qreal dy = std::floor(device.top()); dy < device.bottom(); dy += rows) {
    const qreal y0 = (dy - m.dy()) / m.m22(), y1 = (dy + rows - m.dy()) / m.m22();
    p.save();
    p.setClipRect(QRectF(box.left(), y0, box.width(), y1 - y0), Qt::IntersectClip);
    p.drawPath(latticeRows(box, step, y0 - width, y1 + width));
    p.restore();
  }
}

void drawWaves(QPainter& p, const QRectF& box, const QColor& c) {
  // One period of the wave, repeated by the brush.
  const qreal step = std::max(14.0, box.height() / 18);
  const QSize tileSize(int(step * 2 + 0.5), int(step + 0.5));
  QImage tile(tileSize, QImage::Format_ARGB32_Premultiplied);
  tile.fill(Qt::transparent);
  {
    QPainter tp(&tile);
    tp.setRenderHint(QPainter::Antialiasing);
    tp.setPen(QPen(c, std::max(1.0, step / 10)));
    const qreal w = tileSize.width(), y = tileSize.height() / 2.0;
    QPainterPath path;
    path.moveTo(0, y);
    path.quadTo(w / 4, y - step / 3, w / 2, y);
    path.quadTo(w * 3 / 4, y + step / 3, w, y);
    tp.drawPath(path);
  }
  QBrush brush(tile);
  brush.setTransform(QTransform::fromTranslate(box.left(), box.top()));
  p.fillRect(box, brush);
}

}  // namespace

void drawBackground(QPainter& p, const QRectF& box, const BackgroundStyle& style) {
  p.save();
  p.setClipRect(box, Qt::IntersectClip);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal r = std::hypot(box.width(), box.height()) * 0.55;
  QRadialGradient g(box.center() - QPointF(0, box.height() * 0.1), r);
  g.setColorAt(0, shade(style.centre, 0.18));
  g.setColorAt(0.45, style.centre);
  g.setColorAt(1, style.edge);
  p.fillRect(box, g);

  const QColor pc = withAlpha(style.patternColour, style.patternAlpha);
  switch (style.pattern) {
    case BackgroundPattern::None:
      break;
    case BackgroundPattern::Rays:
      drawRays(p, box, pc);
      break;
    case BackgroundPattern::Dots:
      drawDots(p, box, pc);
      break;
    case BackgroundPattern::Diamonds:
      drawDiamonds(p, box, pc);
      break;
    case BackgroundPattern::Waves:
      drawWaves(p, box, pc);
      break;
  }

  if (style.vignette) {
    QRadialGradient v(box.center(), r);
    v.setColorAt(0.55, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(box, v);
  }
  p.restore();
}

}  // namespace art
