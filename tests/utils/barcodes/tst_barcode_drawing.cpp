/*
 * Follows a Barcode from its text through its rectangles to painted pixels and a PDF page. The
 * tests set type, text, height and thickness, then compare rectangles, sizes and readable text
 * with numbers worked out from the symbologies, or look at pixels of a rendered image. Trace lines
 * go to one shared list, which init empties and connects before each test function and cleanup
 * disconnects.
 */
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "platform/trace/trace.h"
#include "utils/barcodes/code128.h"
#include "utils/barcodes/draw/barcode.h"

using barcodes::Barcode;

namespace {

QStringList traced;
void collect(const QString& line) { traced << line; }

// The null rectangle at the start adds nothing to united(), so the result is the exact bounding
// box; an empty list gives a null rectangle.
QRectF united(const std::vector<QRectF>& rects) {
  QRectF r;
  for (const auto& x : rects) r = r.united(x);
  return r;
}

QImage render(const Barcode& b, QSize size, qreal scale = 1, bool antialias = false) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, antialias);
  p.scale(scale, scale);
  b.paint(p, QPointF(0, 0));
  return image;
}

// Rows of the image that hold a dark pixel.
int darkRows(const QImage& image) {
  int rows = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        // One dark pixel settles the row, so for bars without vertical gaps the count is the drawn
        // height in pixels.
        ++rows;
        break;
      }
  return rows;
}

}  // namespace

class TestBarcodeDrawing : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();
  void defaultsDrawCode39();
  void rejectedDrawsNothing_data();
  void rejectedDrawsNothing();
  void adjacentDarkModulesAreOneRectangle_data();
  void adjacentDarkModulesAreOneRectangle();
  void quietZone();
  void datamatrixIgnoresBarHeight();
  void ticketHeightScaleStays();
  void emptyDrawingKeepsScale();
  void colourAtFullOpacity();
  void noSeamAtFractionalScale();
  void paintsOntoPrinterPage();
};

void TestBarcodeDrawing::init() {
  traced.clear();
  platform::setTraceSink(collect);
}
void TestBarcodeDrawing::cleanup() { platform::setTraceSink(nullptr); }

void TestBarcodeDrawing::defaultsDrawCode39() {
  Barcode b;
  QCOMPARE(b.type(), QStringLiteral("code39"));
  QCOMPARE(b.barcodeTextHRI(), QStringLiteral("1234567890"));
  // Ten digits plus start and stop make 12 characters of 12 modules, with 11 one-module gaps
  // between them: 144 + 11 = 155 at thickness 1.
  QCOMPARE(b.naturalSize(), QSizeF(155, 50));
  QCOMPARE(united(b.rectangles()), QRectF(0, 0, 155, 50));
  QVERIFY(traced.isEmpty());
}

void TestBarcodeDrawing::rejectedDrawsNothing_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<QString>("text");
  // The readable text expected after the rejection. It is not empty in every case: some types keep
  // the input, and ean13 still appends a 0.
  QTest::addColumn<QString>("hri");
  QTest::addColumn<bool>("traces");
  QTest::newRow("name in capitals") << "CODE128"
                                    << "123"
                                    << "" << true;
  QTest::newRow("unknown name") << "qr"
                                << "123"
                                << "" << true;
  QTest::newRow("code128 tab") << "code128"
                               << "12\t3"
                               << "12\t3" << true;
  QTest::newRow("code128 accent") << "code128" << QStringLiteral("caf\u00e9") << QStringLiteral("caf\u00e9") << true;
  QTest::newRow("ean13 letter keeps hri") << "ean13"
                                          << "40063813339X"
                                          << "40063813339X0" << true;
  QTest::newRow("int25 letter") << "int25"
                                << "12A"
                                << "" << true;
  QTest::newRow("datamatrix empty, no trace") << "datamatrix"
                                              << ""
                                              << "" << false;
  QTest::newRow("datamatrix above 255, no trace")
      << "datamatrix" << QStringLiteral("\u0394") << QStringLiteral("\u0394") << false;
}

void TestBarcodeDrawing::rejectedDrawsNothing() {
  QFETCH(QString, type);
  QFETCH(QString, text);
  QFETCH(QString, hri);
  QFETCH(bool, traces);
  Barcode b;
  // Drops whatever the default construction traced, so the traces column covers the two setters
  // alone.
  traced.clear();
  b.setType(type);
  b.setBarcodeText(text);
  QVERIFY(b.isEmpty());
  QVERIFY(b.naturalSize().isEmpty());
  QCOMPARE(b.barcodeTextHRI(), hri);
  QCOMPARE(!traced.isEmpty(), traces);
  // Only the last line is checked, because earlier ones may come from setType, which runs while
  // the default text is still set.
  if (traces) QVERIFY(traced.last().endsWith(QStringLiteral("length is zero")));
  QCOMPARE(darkRows(render(b, QSize(200, 60))), 0);
}

void TestBarcodeDrawing::adjacentDarkModulesAreOneRectangle_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<QString>("text");
  QTest::addColumn<qreal>("thickness");
  QTest::newRow("code128") << "code128"
                           << "TKT-0012345678" << 1.0;
  QTest::newRow("code39 fractional") << "code39"
                                     << "AB-12" << 0.75;
  QTest::newRow("datamatrix") << "datamatrix"
                              << "A1B2C3D4E5F6G7H8I9J0K1L2" << 3.0;
}

void TestBarcodeDrawing::adjacentDarkModulesAreOneRectangle() {
  QFETCH(QString, type);
  QFETCH(QString, text);
  QFETCH(qreal, thickness);
  Barcode b(text, type, 40, 0, thickness);
  const auto& rects = b.rectangles();
  QVERIFY(!rects.empty());
  for (std::size_t i = 1; i < rects.size(); ++i) {
    const QRectF& prev = rects[i - 1];
    const QRectF& cur = rects[i];
    // in one row, a rectangle never starts where the previous one ends
    if (qFuzzyCompare(prev.top() + 1, cur.top() + 1)) QVERIFY(cur.left() > prev.right() + thickness / 2);
  }
  if (type == "code128") {
    const std::string modules = barcodes::Code128::getDigit(text.toStdU32String());
    qreal dark = 0;
    for (const auto& r : rects) dark += r.width();
    // At thickness 1 the summed widths must equal the number of '1' modules, so merging neighbours
    // has neither lost nor doubled a dark module.
    QCOMPARE(dark, static_cast<qreal>(std::count(modules.begin(), modules.end(), '1')));
  }
}

void TestBarcodeDrawing::quietZone() {
  Barcode b(QStringLiteral("AIM"), QStringLiteral("code128"), 30, 0, 2);
  // Start, three letters and the check character take 11 modules each and the stop takes 13: 68
  // modules, 136 units at thickness 2.
  QCOMPARE(b.naturalSize(), QSizeF(136, 30));
  QCOMPARE(b.rectangles().front().left(), 0.0);
  b.setAddQuietZone(true);
  // The quiet zone is ten modules on each side: 20 units before the first bar, which ends the bars
  // at 156 and the drawing at 176.
  QCOMPARE(b.rectangles().front().left(), 20.0);
  QCOMPARE(b.naturalSize(), QSizeF(176, 30));
  QCOMPARE(united(b.rectangles()).right(), 156.0);
  b.setAddQuietZone(false);
  QCOMPARE(b.rectangles().front().left(), 0.0);
}

void TestBarcodeDrawing::datamatrixIgnoresBarHeight() {
  Barcode b(QStringLiteral("123456"), QStringLiteral("datamatrix"), 50, 0, 2);
  b.setAddQuietZone(true);
  // Six digits fit a 10 by 10 symbol, 20 units at thickness 2, inside a one-module margin; the
  // height of 50 plays no part.
  QCOMPARE(united(b.rectangles()), QRectF(2, 2, 20, 20));
  QCOMPARE(b.naturalSize(), QSizeF(24, 24));
  QCOMPARE(b.barcodeTextHRI(), QStringLiteral("123456"));
}

void TestBarcodeDrawing::ticketHeightScaleStays() {
  Barcode b;
  b.setDisplayedHeight(25);
  // The default height is 50, so a displayed height of 25 is stored as the factor 0.5, which must
  // survive the changes of text, type and thickness below.
  QCOMPARE(b.scaleY(), 0.5);
  b.setBarcodeText(QStringLiteral("TKT-0012345678"));
  b.setType(QStringLiteral("code128"));
  b.setBarThickness(1);
  QCOMPARE(b.displayedHeight(), 25.0);
  // Start, four characters, a switch to set C, five digit pairs and the check are 12 characters of
  // 11 modules; with the 13-module stop that makes 145.
  QCOMPARE(b.displayedSize().width(), 145.0);
  QCOMPARE(darkRows(render(b, QSize(160, 60))), 25);
}

void TestBarcodeDrawing::emptyDrawingKeepsScale() {
  Barcode b;
  b.setDisplayedHeight(25);
  b.setType(QStringLiteral("none"));
  b.setDisplayedHeight(40);  // nothing drawn: no height to scale
  QCOMPARE(b.scaleY(), 0.5);
  QVERIFY(qIsFinite(b.displayedHeight()));
  b.setType(QStringLiteral("code128"));
  // The kept factor 0.5 applies again to the 50-unit bars; the 40 requested while nothing was
  // drawn leaves no mark.
  QCOMPARE(b.displayedHeight(), 25.0);
}

void TestBarcodeDrawing::colourAtFullOpacity() {
  Barcode b(QStringLiteral("12"), QStringLiteral("code128"), 10, 0, 2);
  b.setBarcodeColor(0xFF0000);
  QCOMPARE(b.barcodeColor(), 0xFF0000u);
  const QImage image = render(b, QSize(100, 10));
  // The colour is given without an alpha byte, yet the bar must come out as pure red, not blended
  // with the white background.
  QCOMPARE(image.pixel(0, 5), qRgb(255, 0, 0));
  QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 255));  // modules 2 and 3 of Start C are light
}

void TestBarcodeDrawing::noSeamAtFractionalScale() {
  // Start C opens with a two-module bar; "12" is then "11010011100..." : a wide bar at 0-2.
  Barcode b(QStringLiteral("12"), QStringLiteral("code128"), 10, 0, 1.3);
  const qreal scale = 1.7;
  const QImage image = render(b, QSize(120, 20), scale, true);
  const int y = 8;
  // the interior of the bar from 0 to 2.6 units, 0 to 4.42 px: columns 0 to 3 fully dark
  for (int x = 0; x <= 3; ++x) QCOMPARE(qGray(image.pixel(x, y)), 0);
}

void TestBarcodeDrawing::paintsOntoPrinterPage() {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("ticket.pdf"));
  {
    // The inner block destroys the painter before the printer, and both before the file is read
    // back.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QPainter p;
    QVERIFY(p.begin(&printer));
    Barcode b(QStringLiteral("TKT-0012345678"), QStringLiteral("code128"), 50, 0, 1);
    b.setDisplayedHeight(25);
    // Turns device dots into points, 72 to the inch, so positions and bar sizes do not depend on
    // the printer resolution.
    p.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
    b.paint(p, QPointF(10, 100));
    QVERIFY(p.end());
  }
  QFile pdf(file);
  QVERIFY(pdf.open(QIODevice::ReadOnly));
  QVERIFY(pdf.read(5) == "%PDF-");
  QVERIFY(pdf.size() > 500);
}

QTEST_MAIN(TestBarcodeDrawing)
#include "tst_barcode_drawing.moc"
