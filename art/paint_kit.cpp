#include "art/paint_kit.h"

#include <QCache>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>
#include <utility>

namespace art {

namespace {

struct LayoutFont {
  QFont font;
  qreal scale = 1;  // from the layout font's units to the font asked for
};

LayoutFont layoutFont(const QFont& font) {
  if (font.pixelSize() <= 0) return {font, 1};
  QFont f = font;
  f.setPixelSize(kTextLayoutPixels);
  return {f, qreal(font.pixelSize()) / kTextLayoutPixels};
}

}  // namespace

qreal textAdvance(const QFont& font, const QString& text) {
  const LayoutFont lf = layoutFont(font);
  return QFontMetricsF(lf.font).horizontalAdvance(text) * lf.scale;
}

QFont fittedFont(const QFont& font, const QString& text, const QSizeF& size) {
  QFont f = font;
  const LayoutFont lf = layoutFont(font);
  const QFontMetricsF fm(lf.font);
  const qreal w = fm.horizontalAdvance(text) * lf.scale;
  const qreal h = (fm.ascent() + fm.descent() * 0.3) * lf.scale;
  qreal scale = 1.0;
  if (w > size.width() && w > 0) scale = size.width() / w;
  if (h * scale > size.height() && h > 0) scale = size.height() / h;
  // A size a twentieth of a pixel short of fitting is kept: the text's ink ends before its advance.
  if (scale < 1.0) f.setPixelSize(std::clamp(int(f.pixelSize() * scale + 0.05), 1, f.pixelSize()));
  return f;
}

namespace {

// A text's glyph outlines (at the origin's baseline), and its contours gathered into groups. The
// raster engine's cell pool is small: a fill of a whole line's outlines overflows it band after
// band, each band walking every edge again (a thick outline at 4x took tens of milliseconds), so
// each group is a fill of its own. Contours whose inked areas may touch stay in one fill, so the
// pixels are the whole path's; the exception is an opaque outline, drawn glyph by glyph, where
// two glyphs' outlines meet only in a few edge pixels that the one fill would have blended once.
struct TextOutlines {
  std::vector<QPainterPath> strokeGroups;
  std::vector<QPainterPath> fillGroups;  // apart by more than an edge
};

std::vector<QPainterPath> contours(const QPainterPath& path) {
  std::vector<QPainterPath> out;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo() || out.empty()) {
      out.emplace_back();
      out.back().moveTo(e.x, e.y);
    } else if (e.isLineTo()) {
      out.back().lineTo(e.x, e.y);
    } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
      const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
      out.back().cubicTo(e.x, e.y, c2.x, c2.y, end.x, end.y);
      i += 2;
    }
  }
  return out;
}

std::vector<QPainterPath> groupsApart(const std::vector<QPainterPath>& parts, qreal margin, Qt::FillRule rule) {
  const int n = int(parts.size());
  std::vector<QRectF> reach(n);
  for (int i = 0; i < n; ++i) reach[i] = parts[i].controlPointRect().adjusted(-margin, -margin, margin, margin);
  std::vector<int> root(n);
  std::iota(root.begin(), root.end(), 0);
  const auto find = [&root](int i) {
    while (root[i] != i) i = root[i] = root[root[i]];
    return i;
  };
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (reach[i].intersects(reach[j])) root[find(i)] = find(j);
  std::vector<QPainterPath> out;
  std::vector<int> slot(n, -1);
  for (int i = 0; i < n; ++i) {
    const int r = find(i);
    if (slot[r] < 0) {
      slot[r] = int(out.size());
      out.emplace_back();
      out.back().setFillRule(rule);
    }
    out[slot[r]].addPath(parts[i]);
  }
  return out;
}

// A glyph's outline at the layout size, kept for the process: games share their digits and
// letters, and loading an outline runs the face's glyph program.
const QPainterPath& glyphOutline(const QRawFont& face, const QString& faceKey, quint32 glyph) {
  static QCache<QString, QPainterPath> cache(4096);
  const QString key = faceKey + QLatin1Char('\x1f') + QString::number(glyph);
  if (const QPainterPath* hit = cache.object(key)) return *hit;
  cache.insert(key, new QPainterPath(face.pathForGlyph(glyph)));
  return *cache.object(key);
}

// The outlines QPainterPath::addText gives, at the origin's baseline, built from kept glyphs.
QPainterPath textPath(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  QPainterPath path;  // odd-even, as QPainterPath::addText fills
  if (!line.isValid()) return path;
  const QString fontKey = font.key();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont face = run.rawFont();
    const QString faceKey = fontKey + QLatin1Char('\x1f') + face.familyName() + QLatin1Char('\x1f') + face.styleName();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < at.size(); ++i)
      path.addPath(glyphOutline(face, faceKey, glyphs[i]).translated(at[i].x(), at[i].y() - line.ascent()));
  }
  return path;
}

// Labels repeat across paints, so their outlines are kept by font, text, outline and edge (the
// antialiased margin in the text's units).
const TextOutlines& textOutlines(const QFont& font, const QString& text, qreal outlineWidth, bool opaqueOutline,
                                 qreal edge) {
  static QCache<QString, TextOutlines> cache(600);
  const QString key = font.key() + QLatin1Char('\x1f') + text + QLatin1Char('\x1f') + QString::number(outlineWidth) +
                      (opaqueOutline ? u'o' : u't') + QString::number(edge);
  if (TextOutlines* hit = cache.object(key)) return *hit;
  const LayoutFont lf = layoutFont(font);
  const QPainterPath path = QTransform::fromScale(lf.scale, lf.scale).map(textPath(lf.font, text));
  const std::vector<QPainterPath> parts = contours(path);
  auto* t = new TextOutlines;
  t->fillGroups = groupsApart(parts, edge, path.fillRule());
  if (outlineWidth > 0) t->strokeGroups = groupsApart(parts, opaqueOutline ? 0 : outlineWidth + edge, Qt::WindingFill);
  cache.insert(key, t);
  return *cache.object(key);
}

void drawGroups(QPainter& p, const std::vector<QPainterPath>& groups, QPointF at) {
  for (const QPainterPath& g : groups) p.drawPath(g.translated(at));
}

std::vector<PaintedText>* recorded = nullptr;

}  // namespace

void recordPaintedTexts(std::vector<PaintedText>* into) { recorded = into; }

PictureMarks::PictureMarks() : kept_(std::exchange(recorded, nullptr)) {}
PictureMarks::~PictureMarks() { recorded = kept_; }

void drawOutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& fill,
                      const QColor& outline, qreal outlineWidth, int flags) {
  if (text.isEmpty()) return;
  const LayoutFont lf = layoutFont(font);
  const qreal k = lf.scale;
  const QFontMetricsF fm(lf.font);
  const qreal w = fm.horizontalAdvance(text) * k;
  qreal x = box.center().x() - w / 2;
  if (flags & Qt::AlignLeft)
    x = box.left();
  else if (flags & Qt::AlignRight)
    x = box.right() - w;
  // Cap height keeps digits and capitals optically centred.
  const qreal cap = (fm.capHeight() > 0 ? fm.capHeight() : fm.ascent() * 0.72) * k;
  qreal y = box.center().y() + cap / 2;
  if (flags & Qt::AlignTop)
    y = box.top() + fm.ascent() * k;
  else if (flags & Qt::AlignBottom)
    y = box.bottom() - fm.descent() * k;

  // Two device pixels of antialiased edge, in the text's units.
  const QTransform& m = p.worldTransform();
  const qreal shown = std::sqrt(std::abs(m.m11() * m.m22() - m.m12() * m.m21()));
  const qreal edge = 2 / std::min<qreal>(1, shown > 0 ? shown : 1);
  const TextOutlines& outlines =
      textOutlines(font, text, std::max<qreal>(0, outlineWidth), outline.alpha() == 255, edge);
  if (recorded) {
    const qreal px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
    const QRectF ink(x, y - cap, w, cap + fm.descent() * k * 0.5);
    recorded->push_back({text, m.map(QPolygonF(ink)), m.mapRect(box), px * std::sqrt(std::abs(m.determinant()))});
  }
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (outlineWidth > 0) {
    p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    drawGroups(p, outlines.strokeGroups, QPointF(x, y));
  } else if (outline.alpha() > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    const qreal d = std::max(1.0, font.pixelSize() / 18.0);
    drawGroups(p, outlines.fillGroups, QPointF(x + d, y + d));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  drawGroups(p, outlines.fillGroups, QPointF(x, y));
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
