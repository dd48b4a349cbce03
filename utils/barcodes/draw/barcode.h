#pragma once
// A barcode drawn as filled rectangles: it keeps a text, a symbology and drawing settings, and
// redraws from scratch whenever one of them is set. It paints onto any QPainter (screen image or
// printer page); the caller places the human-readable text itself.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;

namespace barcodes {

class Barcode {
 public:
  explicit Barcode(const QString& bText = QStringLiteral("1234567890"), const QString& bType = QStringLiteral("code39"),
                   qreal bHeight = 50, quint32 bColor = 0, qreal bThickness = 1);

  QString barcodeText() const { return _barcodeText; }
  void setBarcodeText(const QString& text);
  QString type() const { return _type; }
  void setType(const QString& type);
  quint32 barcodeColor() const { return _barcodeColor; }
  void setBarcodeColor(quint32 rgb);
  bool addQuietZone() const { return _addQuietZone; }
  void setAddQuietZone(bool on);
  qreal barThickness() const { return _barThickness; }
  void setBarThickness(qreal thickness);

  // Human-readable text of the last drawing.
  QString barcodeTextHRI() const { return hri; }

  // Clears and redraws from the current settings.
  void draw();

  // The drawing in its own units: the dark rectangles, each run of adjacent dark modules one
  // rectangle so no seam shows at fractional scales.
  const std::vector<QRectF>& rectangles() const { return _rects; }
  bool isEmpty() const { return _rects.empty(); }
  // Extent of the symbol (quiet zones and border included) in drawing units; empty when
  // nothing is drawn.
  QSizeF naturalSize() const { return _natural; }
  // The extent as displayed, after the vertical scale.
  QSizeF displayedSize() const { return {_natural.width(), _natural.height() * _scaleY}; }

  // Scales the current drawing vertically so it shows `height` units high; the scale stays for
  // every later drawing. With nothing drawn there is no height to scale, and the scale is kept.
  void setDisplayedHeight(qreal height);
  qreal displayedHeight() const { return _natural.height() * _scaleY; }
  qreal scaleY() const { return _scaleY; }

  // Paints the drawing with its top-left corner at `origin` (painter units).
  void paint(QPainter& painter, QPointF origin) const;

 private:
  void drawLinear(const std::string& modules);

  QString _barcodeText;
  QString _type;
  qreal _barcodeHeight;
  quint32 _barcodeColor;
  qreal _barThickness;
  bool _addQuietZone = false;
  QString hri;

  std::vector<QRectF> _rects;
  QSizeF _natural;
  qreal _scaleY = 1;
};

}  // namespace barcodes
