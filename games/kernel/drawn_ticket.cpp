#include "games/kernel/drawn_ticket.h"

#include "utils/barcodes/draw/barcode.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace games {

qreal printedBarcodeY(const PrintedTicketLayout& l, int lines) { return l.firstBaseline.y() + l.lineStep * lines; }

platform::PrintDrawing printedTicket(const QStringList& lines, const QString& ticketId, const PrintedTicketLayout& l) {
  // The barcode is scaled to its height first and then given its text and type, so its own bar
  // height stays at the default.
  auto code = std::make_shared<barcodes::Barcode>();
  code->setDisplayedHeight(l.barcodeHeight);
  code->setBarcodeText(ticketId);
  code->setType(QStringLiteral("code128"));
  code->setBarThickness(1);
  const qreal barcodeY = printedBarcodeY(l, static_cast<int>(lines.size()));
  const qreal idY = barcodeY + l.idBelowBarcode;
  QFont idFont;  // the print service's default text format
  idFont.setPointSizeF(12);
  const QFontMetricsF idMetrics(idFont);
  const qreal width = std::max({l.firstBaseline.x() + l.lineWidth, l.barcodeX + code->displayedSize().width()});

  platform::PrintDrawing d;
  d.size = QSizeF(width, idY + idMetrics.height() * 2);
  d.paint = [lines, ticketId, l, code, barcodeY, idY, idFont](QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Sizes are in drawing units whatever the device's resolution.
    const qreal toPoints = p.device() ? 72.0 / p.device()->logicalDpiY() : 1.0;
    QFont f(l.fontFamily);
    f.setPointSizeF(l.fontSize * toPoints);
    p.setFont(f);
    p.setPen(Qt::black);
    const QFontMetricsF fm(f, p.device());
    // Each tab moves on to the next stop past what is written: the columns start at the stops.
    for (int i = 0; i < lines.size(); ++i) {
      const qreal baseline = l.firstBaseline.y() + l.lineStep * i;
      qreal x = 0;
      const QStringList cells = lines[i].split(QLatin1Char('\t'));
      for (int k = 0; k < cells.size(); ++k) {
        if (k > 0) {
          qreal stop = x;
          for (qreal t : l.tabStops)
            if (t > x) {
              stop = t;
              break;
            }
          x = stop;
        }
        p.drawText(QPointF(l.firstBaseline.x() + x, baseline), cells[k]);
        x += fm.horizontalAdvance(cells[k]);
      }
    }
    code->paint(p, QPointF(l.barcodeX, barcodeY));
    QFont id = idFont;
    id.setPointSizeF(idFont.pointSizeF() * toPoints);
    p.setFont(id);
    p.drawText(QRectF(l.barcodeX, idY, l.lineWidth, QFontMetricsF(idFont).height() * 2),
               Qt::AlignLeft | Qt::TextWordWrap, ticketId);
    p.restore();
  };
  return d;
}

}  // namespace games
