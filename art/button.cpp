/*
 * Paints push buttons, the round close button and two-state toggles into a box given by the
 * caller, with nearly all measures derived from that box. Each painter saves the QPainter state
 * and restores it at the end. drawButton lays out its face, icon and text box, then asks
 * buttonLabelFont for the label's font. That function repeats the same layout arithmetic without
 * painting, so a change to the geometry of one has to be made in the other.
 */
#include "art/button.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

#include "art/paint_kit.h"

namespace art {

void drawButton(QPainter& p, const QRectF& box, const ButtonStyle& style) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const bool pressed = style.state == ButtonState::Pressed;
  const bool disabled = style.state == ButtonState::Disabled;
  const QColor base = disabled ? greyed(style.colour) : style.colour;
  // The side takes 9% of the height, at least 2 px. A box 100 high gives depth 9 and a face of 100
  // - 4 - 9 = 87.
  const qreal depth = std::max(2.0, box.height() * 0.09);
  const QRectF face0 = box.adjusted(2, 2, -2, -2 - depth);
  // A negative radius means a pill: a face 87 high gets 43.5.
  const qreal radius = style.radius < 0 ? face0.height() / 2 : style.radius;
  // A pressed face sinks by 0.8 of the depth, not all of it, so a thin strip of the side still
  // shows. The side and shadow below are placed from face0 and stay put.
  const QRectF face = pressed ? face0.translated(0, depth * 0.8) : face0;

  // Side of the button below its face, so it reads as a raised key.
  p.setPen(Qt::NoPen);
  // The shadow reaches one pixel lower than the side and ends 1 px inside the bottom of the box.
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawPath(roundedRect(face0.translated(0, depth + 1), radius));
  p.setBrush(shade(base, -0.5));
  p.drawPath(roundedRect(face0.translated(0, depth), radius));

  const QPainterPath facePath = roundedRect(face, radius);
  QLinearGradient g(face.topLeft(), face.bottomLeft());
  g.setColorAt(0, shade(base, pressed ? 0.05 : 0.35));
  g.setColorAt(0.5, pressed ? shade(base, -0.15) : base);
  g.setColorAt(1, shade(base, pressed ? -0.3 : -0.2));
  p.setBrush(g);
  p.setPen(QPen(disabled ? shade(base, 0.25) : colour::goldLight, std::max(1.5, box.height() * 0.04)));
  p.drawPath(facePath);
  if (!pressed && !disabled) drawGloss(p, facePath, face, 0.4);

  // Half a radius is taken off at both ends to keep the icon and label clear of the rounded
  // corners.
  QRectF textBox = face.adjusted(radius * 0.5, 0, -radius * 0.5, 0);
  if (style.icon != ButtonIcon::None) {
    const qreal h = face.height() * 0.5;
    const QRectF glyph(textBox.left(), face.center().y() - h / 2, h * 1.1, h);
    const QColor ink = disabled ? shade(base, 0.6) : colour::white;
    p.setPen(QPen(shade(base, -0.65), std::max(1.0, h / 12)));
    p.setBrush(ink);
    if (style.icon == ButtonIcon::Barcode) {
      // Bars of two widths, as a code reads at a glance.
      const qreal widths[] = {0.08, 0.04, 0.12, 0.04, 0.08, 0.12, 0.04, 0.08};
      qreal x = glyph.left();
      for (int i = 0; i < 8; ++i) {
        const qreal w = widths[i] * glyph.width();
        // Even entries are bars and odd ones are gaps, with a further 0.05 of the glyph's width
        // after each. The first gap is therefore 0.05 + 0.04 + 0.05 = 0.14 of the width.
        if (i % 2 == 0) p.drawRect(QRectF(x, glyph.top(), w, glyph.height()));
        x += w + glyph.width() * 0.05;
      }
    } else {
      // Any icon other than None and Barcode gets this arrow, so a new ButtonIcon value needs its
      // own branch.
      QPainterPath arrow;
      arrow.moveTo(glyph.left(), glyph.center().y());
      arrow.lineTo(glyph.left() + glyph.width() * 0.55, glyph.top());
      arrow.lineTo(glyph.left() + glyph.width() * 0.55, glyph.top() + glyph.height() * 0.3);
      arrow.lineTo(glyph.right(), glyph.top() + glyph.height() * 0.3);
      arrow.lineTo(glyph.right(), glyph.bottom() - glyph.height() * 0.3);
      arrow.lineTo(glyph.left() + glyph.width() * 0.55, glyph.bottom() - glyph.height() * 0.3);
      arrow.lineTo(glyph.left() + glyph.width() * 0.55, glyph.bottom());
      arrow.closeSubpath();
      p.drawPath(arrow);
    }
    // The icon uses up 1.1 h plus a gap of 0.3 h, the same amount buttonLabelFont takes off.
    textBox.setLeft(glyph.right() + h * 0.3);
  }
  if (!style.label.isEmpty()) {
    const QFont f = buttonLabelFont(box, style);
    // Centred as the text box is, with the room a shrinking label takes (buttonLabelFont).
    drawOutlinedText(p, textBox.adjusted(-radius * 0.35, 0, radius * 0.35, 0), style.label, f,
                     disabled ? shade(base, 0.6) : colour::white, disabled ? shade(base, -0.4) : shade(base, -0.65),
                     std::max(1.2, face.height() / 22));
  }
  p.restore();
}

QFont buttonLabelFont(const QRectF& box, const ButtonStyle& style) {
  // The face and text box as drawButton lays them out.
  const qreal depth = std::max(2.0, box.height() * 0.09);
  const QRectF face = box.adjusted(2, 2, -2, -2 - depth);
  const qreal radius = style.radius < 0 ? face.height() / 2 : style.radius;
  QRectF textBox = face.adjusted(radius * 0.5, 0, -radius * 0.5, 0);
  if (style.icon != ButtonIcon::None) {
    const qreal h = face.height() * 0.5;
    textBox.setLeft(textBox.left() + h * 1.1 + h * 0.3);
  }
  // The starting size is 46% of the face height, cut to whole pixels: a face of 87 gives 40.
  const QFont largest = font(FontRole::Heading, int(face.height() * 0.46));
  QFont f = fittedFont(largest, style.label, textBox.size() * 0.9);
  // A label that would shrink takes the face's width: at mid-height a round end leaves the
  // text nearly all of it.
  if (f.pixelSize() < largest.pixelSize())
    f = fittedFont(largest, style.label, QSizeF(textBox.width() + radius * 0.7, textBox.height() * 0.9));
  // The lower limit wins over the fit, so a very long label is drawn at size::small even where the
  // fit asked for less.
  if (f.pixelSize() < size::small) f.setPixelSize(size::small);
  return f;
}

void drawCloseButton(QPainter& p, const QRectF& box, ButtonState state) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF sq = squareIn(box).adjusted(2, 2, -2, -2);
  const bool pressed = state == ButtonState::Pressed;
  const QColor base = state == ButtonState::Disabled ? greyed(colour::red) : colour::red;
  QRadialGradient g(sq.center() - QPointF(sq.width() * 0.15, sq.height() * 0.2), sq.width() * 0.7);
  g.setColorAt(0, shade(base, pressed ? 0 : 0.35));
  g.setColorAt(1, shade(base, -0.45));
  p.setPen(QPen(colour::goldLight, std::max(1.5, sq.width() * 0.06)));
  p.setBrush(g);
  p.drawEllipse(sq);
  QPainterPath circle;
  circle.addEllipse(sq);
  if (!pressed) drawGloss(p, circle, sq, 0.35);
  // The arms reach 0.22 of the diameter along both axes, about 0.31 from the centre, which keeps
  // the round caps within the rim at 0.5.
  const qreal k = sq.width() * 0.22;
  const QPointF c = sq.center();
  p.setPen(QPen(colour::white, sq.width() * 0.12, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(-k, -k), c + QPointF(k, k));
  p.drawLine(c + QPointF(-k, k), c + QPointF(k, -k));
  p.restore();
}

void drawToggle(QPainter& p, const QRectF& box, const ToggleStyle& style) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  qreal h = std::min(box.height(), box.width() * 0.45);
  // The label is never drawn under the least size a player reads: the track gives way for it.
  const QFont least = font(FontRole::Heading, size::small);
  if (!style.label.isEmpty()) {
    // Solves the layout below for h. The label box is the box width less 2 and 2.1 h (track 1.9,
    // gap 0.2), and the text may fill 95% of it. With a box 200 by 60 and a label 95 wide, need is
    // 102 and h drops from 60 to about 46.7, leaving a label box of 100. The track gives up at
    // most 30% of its height.
    const qreal need = textAdvance(least, style.label) / 0.95 + 2;
    h = std::clamp((box.width() - need) / 2.1, h * 0.7, h);
  }
  const qreal trackW = h * 1.9;
  const QRectF track(box.right() - trackW - 2, box.center().y() - h / 2 + 1, trackW, h - 2);
  const QRectF labelBox(box.left(), box.top(), track.left() - box.left() - h * 0.2, box.height());

  if (!style.label.isEmpty() && labelBox.width() > 4) {
    QFont f = fittedFont(font(FontRole::Heading, int(h * 0.5)), style.label, labelBox.size() * 0.95);
    if (f.pixelSize() < size::small) f = least;
    drawOutlinedText(p, labelBox, style.label, f, style.on ? colour::white : colour::silver, colour::textOutline,
                     std::max(1.2, h / 20), Qt::AlignRight | Qt::AlignVCenter);
  }

  const QColor on = colour::green, off = colour::steel;
  const QColor base = style.on ? on : off;
  const QPainterPath trackPath = roundedRect(track, track.height() / 2);
  QLinearGradient g(track.topLeft(), track.bottomLeft());
  g.setColorAt(0, shade(base, -0.45));
  g.setColorAt(1, shade(base, 0.1));
  p.setPen(QPen(style.on ? colour::goldLight : colour::silver, std::max(1.5, h * 0.06)));
  p.setBrush(g);
  p.drawPath(trackPath);

  const QFont tf = font(FontRole::Condensed, std::max(size::small, int(h * 0.36)));
  // The word takes the end of the track that the knob leaves free: left when on, right when off.
  const QRectF textSide =
      style.on ? QRectF(track.left(), track.top(), track.width() - track.height(), track.height())
               : QRectF(track.left() + track.height(), track.top(), track.width() - track.height(), track.height());
  drawOutlinedText(p, textSide, style.on ? QStringLiteral("ON") : QStringLiteral("OFF"), tf,
                   style.on ? colour::white : colour::silver, QColor(0, 0, 0, 120), 0);

  // The knob is a little smaller than the track, and its centre lies half a track height from the
  // end, so it sits concentric with the rounded end.
  const qreal kd = track.height() - h * 0.14;
  const QPointF kc(style.on ? track.right() - track.height() / 2 : track.left() + track.height() / 2,
                   track.center().y());
  QRadialGradient kg(kc - QPointF(kd * 0.15, kd * 0.2), kd * 0.65);
  kg.setColorAt(0, colour::white);
  kg.setColorAt(0.7, style.on ? colour::goldLight : colour::silver);
  kg.setColorAt(1, style.on ? colour::goldDark : colour::steel);
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  p.setBrush(kg);
  p.drawEllipse(kc, kd / 2, kd / 2);
  if (style.on) {
    p.setBrush(colour::green);
    p.setPen(Qt::NoPen);
    p.drawEllipse(kc, kd * 0.14, kd * 0.14);
  }
  p.restore();
}

}  // namespace art
