#pragma once
// The system print service: a drawing sent as one job without a dialog, cut into page-high
// slices when it is taller than a page. A setting sends each job to a PDF file in a folder
// instead of a printer (tests and machines without one).
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

namespace platform {

class Settings;

// A drawing in points (1/72 inch), painted from its top-left corner.
struct PrintDrawing {
  QSizeF size;
  std::function<void(QPainter&)> paint;
};

// The rectangles of the drawing that go on each page: one page when the drawing fits, else
// ceil(height / pageHeight) pages, page i showing the band from i * pageHeight.
QList<QRectF> pageSlices(const QSizeF& drawing, const QSizeF& page);

class PrintService {
 public:
  virtual ~PrintService();
  // Starts a job and sends the drawing; false when no job could start (nothing printed).
  virtual bool print(const PrintDrawing& drawing) = 0;
};

// QPrinter on the system's default printer, or PDF files when `pdfFolder` is set.
class QtPrintService final : public PrintService {
 public:
  // `page` in points; empty: the printer's own page, or for PDF files a receipt's page,
  // kReceiptWidth wide and as long as the drawing, as a roll printer cuts it.
  explicit QtPrintService(QString pdfFolder = {}, QSizeF page = {});
  static constexpr qreal kReceiptWidth = 80 * 72 / 25.4;  // 80 mm paper, in points
  bool print(const PrintDrawing& drawing) override;
  // The file the last PDF job went to; empty when none.
  QString lastFile() const { return lastFile_; }

 private:
  QString folder_;
  QSizeF page_;
  int jobs_ = 0;
  QString lastFile_;
};

// Keeps every drawing it is given; `failing` refuses jobs as a missing printer would.
class RecordingPrintService final : public PrintService {
 public:
  bool print(const PrintDrawing& drawing) override;
  QList<PrintDrawing> jobs;
  bool failing = false;
};

// The print output settings: "print-output" (a folder: each job a PDF file there) and
// "print-page" (WIDTHxHEIGHT in points for those files).
QString printOutputFolder(const Settings& settings);
QSizeF printPageSize(const Settings& settings);

}  // namespace platform
