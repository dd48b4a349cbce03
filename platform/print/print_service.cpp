/*
 * Paints one drawing through QPainter, onto paper or into a numbered PDF file. print() settles the
 * target first, then the page size, and only then reads the page rectangle that pageSlices() cuts
 * by, since that rectangle depends on both. Each slice runs the whole paint callback again,
 * clipped and shifted to its own band.
 */
#include "platform/print/print_service.h"

#include "platform/settings/settings.h"
#include "platform/trace/trace.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace platform {

PrintService::~PrintService() = default;

// A 1000-point drawing on 400-point pages needs ceil(2.5) = 3 slices, from 0, 400 and 800; the
// last keeps the full page height and runs past the drawing. A page without height gives one
// slice, which also avoids a division by zero.
QList<QRectF> pageSlices(const QSizeF& drawing, const QSizeF& page) {
  if (page.height() <= 0 || drawing.height() <= page.height()) return {QRectF(QPointF(0, 0), drawing)};
  const int pages = static_cast<int>(std::ceil(drawing.height() / page.height()));
  QList<QRectF> out;
  for (int i = 0; i < pages; ++i) out << QRectF(0, i * page.height(), page.width(), page.height());
  return out;
}

QtPrintService::QtPrintService(QString pdfFolder, QSizeF page) : folder_(std::move(pdfFolder)), page_(page) {}

bool QtPrintService::print(const PrintDrawing& drawing) {
  QPrinter printer(QPrinter::HighResolution);
  if (!folder_.isEmpty()) {
    if (!QDir().mkpath(folder_)) return false;
    lastFile_ = QDir(folder_).filePath(QStringLiteral("ticket-%1.pdf").arg(++jobs_, 4, 10, QLatin1Char('0')));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(lastFile_);
  } else if (QPrinterInfo::defaultPrinter().isNull()) {
    trace("print", QStringLiteral("no printer: job not started"));
    return false;
  }
  QSizeF page = page_;
  // Rounding up keeps a fraction of a point from spilling onto a second page: a drawing 512.3 high
  // gets a page of 513.
  if (!page.isValid() && !folder_.isEmpty()) page = QSizeF(kReceiptWidth, std::ceil(drawing.size.height()));
  if (page.isValid()) printer.setPageSize(QPageSize(page, QPageSize::Point, {}, QPageSize::ExactMatch));
  printer.setFullPage(!folder_.isEmpty());
  const QRectF paper = printer.pageRect(QPrinter::Point);
  QPainter p;
  if (!p.begin(&printer)) {
    trace("print", QStringLiteral("the print job did not start"));
    return false;
  }
  // Drawing units are points; the painter works in device pixels.
  const qreal toDevice = printer.resolution() / 72.0;
  const QList<QRectF> slices = pageSlices(drawing.size, paper.size());
  for (int i = 0; i < slices.size(); ++i) {
    // begin() has already opened the first page, so only later slices ask for one.
    if (i > 0 && !printer.newPage()) break;
    p.save();
    p.scale(toDevice, toDevice);
    // The clip is set before the shift, so it stays at the page's corner while the band moves
    // under it.
    p.setClipRect(QRectF(QPointF(0, 0), slices[i].size()));
    p.translate(-slices[i].topLeft());
    if (drawing.paint) drawing.paint(p);
    p.restore();
  }
  return p.end();
}

bool RecordingPrintService::print(const PrintDrawing& drawing) {
  if (failing) return false;
  jobs << drawing;
  return true;
}

QString printOutputFolder(const Settings& settings) { return settings.value(QStringLiteral("print-output")); }

// 226x600 gives 226 by 600 points; a malformed, zero or negative size gives the invalid QSizeF,
// which print() takes as no page chosen.
QSizeF printPageSize(const Settings& settings) {
  const QStringList wh = settings.value(QStringLiteral("print-page")).split(QLatin1Char('x'));
  if (wh.size() != 2) return {};
  bool okW = false, okH = false;
  const QSizeF s(wh[0].toDouble(&okW), wh[1].toDouble(&okH));
  return okW && okH && s.width() > 0 && s.height() > 0 ? s : QSizeF();
}

}  // namespace platform
