/*
 * Paints framed boxes in layers and builds a message box on top of them. drawPanel works from back
 * to front: glow or shadow, gradient fill, bevel, metallic frame, and last the title ribbon, which
 * has to lie over the frame. drawMessagePanel turns a message kind into colours, hands the box and
 * title to drawPanel, then writes the text over the result. Both public functions save the painter
 * on entry and restore it on exit, so the helpers between them may leave their pen and brush
 * behind.
 */
#include "art/panel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <algorithm>

#include "art/paint_kit.h"

namespace art {

namespace {

// The two middle stops sit only a tenth of the height apart, so the colour drops abruptly there
// and the surface looks like polished metal instead of a soft fade.
QLinearGradient metal(const QRectF& r, const QColor& c) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, shade(c, 0.55));
  g.setColorAt(0.45, c);
  g.setColorAt(0.55, shade(c, -0.25));
  g.setColorAt(1, shade(c, 0.2));
  return g;
}

void drawRibbon(QPainter& p, const QRectF& box, const QString& title, const QColor& colour) {
  // A fifth of the box height, held between 26 and 56: a box 200 high gets a ribbon of 40.
  const qreal h = std::clamp(box.height() * 0.2, 26.0, 56.0);
  // Never under the least size a player reads: the ribbon widens for its title.
  const QFont least = font(FontRole::Heading, size::small);
  // Divided by 0.92 because the title is later fitted into 92% of the ribbon.
  const qreal need = textAdvance(least, title) / 0.92;
  // With h at 40, a five-letter title asks for 40 * 0.62 * 8 = 198.4. The cap of 80% of the box
  // width wins over both wishes, so a very long title can still meet a ribbon narrower than it
  // needs.
  const qreal w = std::min(box.width() * 0.8, std::max(need, h * 0.62 * (title.size() + 3)));
  const QRectF r(box.center().x() - w / 2, box.top() - h * 0.5, w, h);
  QPainterPath ribbon;
  const qreal notch = h * 0.35;
  ribbon.moveTo(r.left() - notch, r.top());
  ribbon.lineTo(r.right() + notch, r.top());
  // The side points lie further in than the corners, which cuts a V into both ends. The corners
  // reach beyond r by the notch, so the painted shape is wider than w.
  ribbon.lineTo(r.right(), r.center().y());
  ribbon.lineTo(r.right() + notch, r.bottom());
  ribbon.lineTo(r.left() - notch, r.bottom());
  ribbon.lineTo(r.left(), r.center().y());
  ribbon.closeSubpath();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, shade(colour, 0.3));
  g.setColorAt(1, shade(colour, -0.3));
  p.setPen(QPen(shade(colour, 0.6), 2));
  p.setBrush(g);
  p.drawPath(ribbon);
  QFont f = fittedFont(font(FontRole::Heading, std::max(size::small, int(h * 0.55))), title, r.size() * 0.92);
  // Fitting may shrink the font below the floor when the width cap applied; the floor takes
  // precedence over the fit.
  if (f.pixelSize() < size::small) f = least;
  drawOutlinedText(p, r, title, f, colour::white, colour::textOutline, std::max(1.5, h / 16));
}

}  // namespace

void drawPanel(QPainter& p, const QRectF& box, const PanelStyle& style) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const qreal bw = style.borderWidth;
  // A pen is centred on its path, so the frame reaches half its width outwards. For a border of 5
  // the inset is 3.5, which keeps the stroke within the box.
  const QRectF outer = box.adjusted(bw / 2 + 1, bw / 2 + 1, -bw / 2 - 1, -bw / 2 - 1);
  const QPainterPath outerPath = roundedRect(outer, style.radius);
  if (style.glowing) {
    drawGlow(p, outerPath, style.glow, std::min(18.0, std::min(box.width(), box.height()) * 0.06));
  } else {
    // Drop shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(roundedRect(outer.translated(0, bw * 0.8), style.radius));
  }

  QLinearGradient fill(outer.topLeft(), outer.bottomLeft());
  fill.setColorAt(0, style.fillTop);
  fill.setColorAt(1, style.fillBottom);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(outerPath);

  // Inner bevel: a light line just inside the frame, darker at the bottom.
  const QRectF inner = outer.adjusted(bw, bw, -bw, -bw);
  QLinearGradient bevel(inner.topLeft(), inner.bottomLeft());
  bevel.setColorAt(0, QColor(255, 255, 255, 70));
  bevel.setColorAt(1, QColor(0, 0, 0, 90));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(bevel), std::max(1.0, bw * 0.4)));
  // The radius shrinks with the inset so that the corners stay parallel to the frame, with a floor
  // of 2 for thick borders.
  p.drawPath(roundedRect(inner, std::max(2.0, style.radius - bw)));

  // Metallic frame.
  p.setPen(QPen(QBrush(metal(outer, style.border)), bw));
  p.drawPath(outerPath);
  p.setPen(QPen(withAlpha(shade(style.border, 0.7), 0.8), 1));
  p.drawPath(roundedRect(outer.adjusted(-bw / 2, -bw / 2, bw / 2, bw / 2), style.radius + bw / 2));

  // The ribbon is centred on the top edge it is given, so that edge is lowered first. The limits
  // 13 and 28 are half of the ribbon's own 26 and 56, which keeps its top from rising above the
  // box.
  if (!style.title.isEmpty())
    drawRibbon(p, box.adjusted(0, std::clamp(box.height() * 0.1, 13.0, 28.0), 0, 0), style.title,
               style.border == colour::gold ? colour::red : style.border);
  p.restore();
}

void drawMessagePanel(QPainter& p, const QRectF& box, const MessagePanelStyle& style) {
  PanelStyle panel;
  panel.glowing = true;
  panel.radius = std::min(box.height() * 0.18, 26.0);
  QColor accent = colour::royal;
  switch (style.kind) {
    case MessageKind::Info:
      accent = colour::royal;
      panel.glow = colour::cyan;
      break;
    case MessageKind::Success:
      accent = colour::green;
      panel.glow = colour::green;
      break;
    case MessageKind::Warning:
      accent = colour::red;
      panel.glow = colour::orange;
      break;
    case MessageKind::Win:
      accent = colour::purple;
      panel.glow = colour::gold;
      break;
  }
  panel.fillTop = shade(accent, -0.1);
  panel.fillBottom = shade(accent, -0.72);
  const qreal top = style.title.isEmpty() ? 0 : std::clamp(box.height() * 0.1, 13.0, 28.0);
  const QRectF body = box.adjusted(0, top, 0, 0);
  panel.title = style.title;
  panel.border = colour::gold;
  drawPanel(p, body, panel);
  panel.title.clear();

  p.save();
  // A titled box starts its text lower to clear the ribbon: in a body 180 high the text begins at
  // 45, while the ribbon ends at about 34.
  const QRectF textBox = body.adjusted(body.width() * 0.07, body.height() * (style.title.isEmpty() ? 0.1 : 0.25),
                                       -body.width() * 0.07, -body.height() * 0.1);
  const QStringList lines = style.text.split(QLatin1Char('\n'));
  const qreal lineH = textBox.height() / std::max<qsizetype>(1, lines.size());
  const int px = int(std::min(lineH * 0.62, qreal(style.kind == MessageKind::Win ? size::display : size::title)));
  for (int i = 0; i < lines.size(); ++i) {
    const QRectF lr(textBox.left(), textBox.top() + i * lineH, textBox.width(), lineH);
    // Lines are fitted one by one, so a long line shrinks alone while the others keep the common
    // size.
    const QFont f = fittedFont(font(FontRole::Heading, px), lines[i], lr.size());
    const QColor fill = style.kind == MessageKind::Win ? colour::gold : colour::white;
    drawOutlinedText(p, lr, lines[i], f, fill, colour::textOutline, std::max(1.5, px / 14.0));
  }
  p.restore();
}

}  // namespace art
