#pragma once
// Small drawing helpers the primitives share: outlined text, glows, gloss and fitted fonts.

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QPolygonF>
#include <QString>

#include <vector>

class QPainter;

namespace art {

// Outlined text is measured and outlined at this pixel size and scaled to the size asked for. The
// fonts are unhinted, so outlines and advances are the same shapes at any size; a pixel size of
// its own would load a font engine of its own (a font match, the face's tables, a glyph cache) and
// every glyph's outline again, and fitted texts ask for dozens of sizes.
inline constexpr int kTextLayoutPixels = 256;

// Text centred (or aligned by `flags`) in `box`, filled with `fill` over an outline of
// `outlineWidth` pixels; an outline width of 0 draws a soft drop shadow instead.
void drawOutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& fill,
                      const QColor& outline, qreal outlineWidth, int flags = 0x0084 /* Qt::AlignCenter */);

// A text the art painted, as a check of what the player reads sees it: the outline of its ink
// (from the top of its capitals to half its descent) and its size, both on the device painted on.
struct PaintedText {
  QString text;
  QPolygonF ink;
  QRectF box;  // the box it was laid in, on the device
  qreal pixels = 0;
};
// While a list is given, every outlined text painted adds itself to it (pictures are drawn one at
// a time, the caller waiting on the thread that draws them); nullptr stops. Checks paint a look on
// purpose to read its texts.
void recordPaintedTexts(std::vector<PaintedText>* into);

// While one stands, what is painted is a picture (a card's face, a horse's cloth): its marks are
// drawn to the picture's size and not recorded as texts.
class PictureMarks {
 public:
  PictureMarks();
  ~PictureMarks();
  PictureMarks(const PictureMarks&) = delete;
  PictureMarks& operator=(const PictureMarks&) = delete;

 private:
  std::vector<PaintedText>* kept_;
};

// `font` shrunk until `text` fits `size` (never grown).
QFont fittedFont(const QFont& font, const QString& text, const QSizeF& size);
// The width of `text` in `font`, measured as outlined text is laid out.
qreal textAdvance(const QFont& font, const QString& text);

// A soft halo around `shape`: strokes of falling alpha out to `width` pixels.
void drawGlow(QPainter& p, const QPainterPath& shape, const QColor& colour, qreal width);

// A glassy highlight over the top part of `shape`.
void drawGloss(QPainter& p, const QPainterPath& shape, const QRectF& bounds, qreal strength = 0.45);

// A rounded rectangle path.
QPainterPath roundedRect(const QRectF& r, qreal radius);

// The largest square centred in `box`.
QRectF squareIn(const QRectF& box);

}  // namespace art
