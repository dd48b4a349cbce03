#pragma once
// Small drawing helpers the primitives share: outlined text, glows, gloss and fitted fonts.

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

namespace art {

// Text centred (or aligned by `flags`) in `box`, filled with `fill` over an outline of
// `outlineWidth` pixels; an outline width of 0 draws a soft drop shadow instead.
void drawOutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& fill,
                      const QColor& outline, qreal outlineWidth, int flags = 0x0084 /* Qt::AlignCenter */);

// `font` shrunk until `text` fits `size` (never grown).
QFont fittedFont(const QFont& font, const QString& text, const QSizeF& size);

// A soft halo around `shape`: strokes of falling alpha out to `width` pixels.
void drawGlow(QPainter& p, const QPainterPath& shape, const QColor& colour, qreal width);

// A glassy highlight over the top part of `shape`.
void drawGloss(QPainter& p, const QPainterPath& shape, const QRectF& bounds, qreal strength = 0.45);

// A rounded rectangle path.
QPainterPath roundedRect(const QRectF& r, qreal radius);

// The largest square centred in `box`.
QRectF squareIn(const QRectF& box);

}  // namespace art
