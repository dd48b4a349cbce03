/*
 * Turns a text and a type name into dark rectangles and paints them on request. Each setter stores
 * its value and runs draw(), which rebuilds the rectangles, the natural size and the readable text
 * together through encodeSymbol, so paint() only reads finished geometry. The vertical scale stays
 * outside that cycle: setDisplayedHeight derives it from the current natural height, and a redraw
 * leaves it alone.
 */
#include "utils/barcodes/draw/barcode.h"

#include <QPainter>

#include "platform/trace/trace.h"
#include "utils/barcodes/symbol.h"

namespace barcodes {
namespace {

constexpr int kQuietModules = 10;

std::u32string toCodePoints(const QString& s) { return s.toStdU32String(); }

QString fromCodePoints(const std::u32string& s) {
  return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

Barcode::Barcode(const QString& bText, const QString& bType, qreal bHeight, quint32 bColor, qreal bThickness)
    : _barcodeText(bText), _type(bType), _barcodeHeight(bHeight), _barcodeColor(bColor), _barThickness(bThickness) {
  draw();
}

void Barcode::setBarcodeText(const QString& text) {
  _barcodeText = text;
  draw();
}
void Barcode::setType(const QString& type) {
  _type = type;
  draw();
}
void Barcode::setBarcodeColor(quint32 rgb) {
  _barcodeColor = rgb;
  draw();
}
void Barcode::setAddQuietZone(bool on) {
  _addQuietZone = on;
  draw();
}
void Barcode::setBarThickness(qreal thickness) {
  _barThickness = thickness;
  draw();
}

void Barcode::draw() {
  _rects.clear();
  _natural = QSizeF();
  hri.clear();
  const Symbol s = encodeSymbol(_type.toStdString(), toCodePoints(_barcodeText));
  // Set before the empty check, so text the encoder rejects can still have a readable form:
  // "ean13" with "12" draws nothing but gives "123".
  hri = fromCodePoints(s.hri);
  if (s.empty()) {
    platform::trace("barcodes", QStringLiteral("length is zero"));
    return;
  }
  if (!s.twoDimensional) {
    drawLinear(s.modules);
    return;
  }
  const ModuleMatrix& m = s.matrix;
  const qreal t = _barThickness;
  for (int r = 0; r < m.rows; ++r) {
    // The loop header has no step because the body moves c past a light module or a whole dark
    // run; dark columns 2 to 4 at thickness 2 give x 4 and width 6.
    for (int c = 0; c < m.cols;) {
      if (!m.at(r, c)) {
        ++c;
        continue;
      }
      const int start = c;
      while (c < m.cols && m.at(r, c)) ++c;
      _rects.emplace_back(start * t, r * t, (c - start) * t, t);
    }
  }
  if (!_rects.empty()) _natural = QSizeF(m.cols * t, m.rows * t);
}

void Barcode::drawLinear(const std::string& modules) {
  const qreal t = _barThickness;
  const int lead = _addQuietZone ? kQuietModules : 0;
  const std::size_t n = modules.size();
  for (std::size_t k = 0; k < n;) {
    if (modules[k] != '1') {
      ++k;
      continue;
    }
    const std::size_t start = k;
    while (k < n && modules[k] == '1') ++k;
    _rects.emplace_back((lead + static_cast<qreal>(start)) * t, 0, static_cast<qreal>(k - start) * t, _barcodeHeight);
  }
  // The quiet zone counts on both sides: 95 modules with a lead of 10 and thickness 1 are 115
  // wide.
  if (!_rects.empty()) _natural = QSizeF((2 * lead + static_cast<qreal>(n)) * t, _barcodeHeight);
}

void Barcode::setDisplayedHeight(qreal height) {
  if (_natural.height() > 0) _scaleY = height / _natural.height();
}

void Barcode::paint(QPainter& painter, QPointF origin) const {
  if (_rects.empty()) return;
  const QColor color = QColor::fromRgb(_barcodeColor & 0xFFFFFFu);
  painter.save();
  // Translating before scaling keeps the origin in painter units; the other order would stretch
  // its y by _scaleY.
  painter.translate(origin);
  painter.scale(1, _scaleY);
  painter.setPen(Qt::NoPen);
  for (const QRectF& r : _rects) painter.fillRect(r, color);
  painter.restore();
}

}  // namespace barcodes
