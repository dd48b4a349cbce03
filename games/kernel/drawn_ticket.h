#pragma once
// A ticket printed by the terminal itself: text lines laid out with tab stops, the Code 128
// barcode of the ticket id under them and the id as text below it, as one print drawing.
#include "platform/print/print_service.h"

#include <QList>
#include <QPointF>
#include <QStringList>

namespace games {

struct PrintedTicketLayout {
  QString fontFamily = QStringLiteral("Arial");
  qreal fontSize = 8;                    // points
  QList<qreal> tabStops{1, 31, 61, 91};  // from the line's start
  qreal lineWidth = 1000;
  QPointF firstBaseline{20, 60};
  qreal lineStep = 10;
  qreal barcodeX = 10;
  qreal barcodeHeight = 25;
  qreal idBelowBarcode = 30;  // from the barcode's top to the id text's top
};

// Where the barcode goes for `lines` text lines.
qreal printedBarcodeY(const PrintedTicketLayout& layout, int lines);
platform::PrintDrawing printedTicket(const QStringList& lines, const QString& ticketId,
                                     const PrintedTicketLayout& layout = {});

}  // namespace games
