// The ticket the terminal prints itself: its text against a fixture, its layout, and the real
// print path into PDF files whose Code 128 reads back as the ticket id.
#include "games/andar_bahar/andar_bahar/andar_bahar.h"
#include "games/kernel/drawn_ticket.h"
#include "platform/print/print_service.h"
#include "tests/support/readback/pdf_readback.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace games;

namespace {

// Checks the printed ticket at three levels: its text lines, the arithmetic of its layout and page
// slices, and PDF files turned back into images. The two helpers feed most tests: one spreads a
// few stakes over the 24 positions with the text "0" in the rest, the other turns that array into
// lines with fixed agent, draw and times. Those lines and an id become a drawing, which the print
// service writes into a temporary folder.
QJsonArray details(const QMap<int, QJsonValue>& staked) {
  QJsonArray a;
  for (int i = 0; i < 24; ++i) a.append(staked.value(i, QStringLiteral("0")));
  return a;
}

// The total is passed through, not summed from the stakes, so a case must give its own when it
// matters. The default 35 is the fixture's 10 + 5 + 20.
QStringList lines(const QJsonArray& d, double total = 35) {
  return ab_ticketLines(QStringLiteral("agent7"), 4812, d, QStringLiteral("2024-05-01 13:09:00"),
                        QStringLiteral("2024-05-01 13:08:10"), total);
}

}  // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data, so the two must be renamed together.
class TestAbTicket : public QObject {
  Q_OBJECT
 private slots:
  void textMatchesTheFixture();
  void lineCountAndBarcodePlace_data();
  void lineCountAndBarcodePlace();
  void pageSlices_data();
  void pageSlices();
  void printedPdfReadsBackAsTheId();
  void tallTicketGoesOverTwoPages();
  void filesPrintOnAReceiptPage();
};

void TestAbTicket::textMatchesTheFixture() {
  const QString fixture = QFINDTESTDATA("ticket_fixture.txt");
  QVERIFY(!fixture.isEmpty());
  QFile f(fixture);
  QVERIFY(f.open(QIODevice::ReadOnly));
  const QString expected = QString::fromUtf8(f.readAll());
  // Two stakes are texts and one is a number, so both JSON kinds go through the formatter. The
  // join adds no newline after the last line, so an editor that appends one to the fixture breaks
  // the match.
  const QStringList got = lines(details({{0, "10"}, {20, "5"}, {22, 20}}));
  QCOMPARE(got.join(QLatin1Char('\n')), expected);
}

// Each staked position adds one line to the nine of an empty ticket, and the barcode stands at 60
// + 10 per line: 2 stakes give 10 lines and 160, 24 give 33 - 12 = 21 lines only because Andar and
// Bahar rows and the rest follow the expected table.
void TestAbTicket::lineCountAndBarcodePlace_data() {
  QTest::addColumn<QList<int>>("staked");
  QTest::addColumn<int>("lineCount");
  QTest::addColumn<double>("barcodeY");
  QTest::newRow("A and Red") << QList<int>{0, 20} << 10 << 160.0;
  QTest::newRow("three positions") << QList<int>{0, 5, 23} << 11 << 170.0;
  QTest::newRow("all zero") << QList<int>{} << 9 << 150.0;
  QList<int> all;
  for (int i = 0; i < 24; ++i) all << i;
  QTest::newRow("every position") << all << 21 << 270.0;
}

void TestAbTicket::lineCountAndBarcodePlace() {
  QFETCH(QList<int>, staked);
  QFETCH(int, lineCount);
  QFETCH(double, barcodeY);
  QMap<int, QJsonValue> m;
  for (int i : staked) m.insert(i, 5);
  const QStringList l = lines(details(m));
  QCOMPARE(l.size(), lineCount);
  QCOMPARE(printedBarcodeY({}, static_cast<int>(l.size())), barcodeY);
  // Only the three-position row has this size. Its last stake is on position 23, the end of the
  // array, so that line must close the ticket.
  if (staked.size() == 3) QCOMPARE(l.last(), QStringLiteral("\tBahar\t5"));
}

// The count is the height over the 300 page, rounded up: exactly 300 stays on one page, 601 needs
// a third for its last unit.
void TestAbTicket::pageSlices_data() {
  QTest::addColumn<double>("height");
  QTest::addColumn<int>("pages");
  QTest::newRow("fits") << 200.0 << 1;
  QTest::newRow("exactly a page") << 300.0 << 1;
  QTest::newRow("one and a half") << 450.0 << 2;
  QTest::newRow("three pages") << 601.0 << 3;
}

void TestAbTicket::pageSlices() {
  QFETCH(double, height);
  QFETCH(int, pages);
  // The content is 1000 wide against a page of 220, yet slices are expected to go down only. A
  // slice keeps the full page height even when, as with 450, just 150 is left for it.
  const QList<QRectF> s = platform::pageSlices(QSizeF(1000, height), QSizeF(220, 300));
  QCOMPARE(s.size(), pages);
  if (pages > 1) {
    QCOMPARE(s[1], QRectF(0, 300, 220, 300));
    QCOMPARE(s[0], QRectF(0, 0, 220, 300));
  }
}

void TestAbTicket::printedPdfReadsBackAsTheId() {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
    QFAIL("pdftoppm and zbarimg are needed (scripts/setup installs them)");
  QTemporaryDir dir;
  platform::QtPrintService service(dir.path());
  const QString id = QStringLiteral("94000123");
  QVERIFY(service.print(printedTicket(lines(details({{0, "10"}, {20, "5"}})), id)));
  QVERIFY(QFile::exists(service.lastFile()));
  const QStringList pages = testsupport::pdfPages(service.lastFile(), dir.path(), QStringLiteral("page"));
  QCOMPARE(pages.size(), 1);
  QCOMPARE(testsupport::barcodeOn(pages.first()), id);
}

void TestAbTicket::tallTicketGoesOverTwoPages() {
  QTemporaryDir dir;
  // A receipt page shorter than the ticket: every position staked makes 21 lines.
  QMap<int, QJsonValue> all;
  for (int i = 0; i < 24; ++i) all.insert(i, 10);
  const platform::PrintDrawing d = printedTicket(lines(details(all), 240), QStringLiteral("94000124"));
  // Two thirds of the ticket's height fits on a page, so the drawing must break once and fill one
  // and a half pages.
  const QSizeF page(226, d.size.height() / 1.5);
  platform::QtPrintService service(dir.path(), page);
  QVERIFY(service.print(d));
  QCOMPARE(testsupport::pdfPages(service.lastFile(), dir.path(), QStringLiteral("page"), 100).size(), 2);
}

void TestAbTicket::filesPrintOnAReceiptPage() {
  // Without a page size a file is a receipt as a roll printer cuts it, not a sheet with the
  // ticket in one corner: the paper's width, the ticket's length, every line on it.
  QTemporaryDir dir;
  const platform::PrintDrawing d = printedTicket(lines(details({{0, "10"}, {20, "5"}, {3, "20"}})), "94000125");
  platform::QtPrintService service(dir.path());
  QVERIFY(service.print(d));
  // PDF has 72 points to the inch, so at 72 a pixel is a point and the image compares directly
  // with the receipt's width and the drawing's height. The 1.5 leaves room for rounding.
  const QStringList pages = testsupport::pdfPages(service.lastFile(), dir.path(), QStringLiteral("page"), 72);
  QCOMPARE(pages.size(), 1);
  const QImage page(pages.first());
  QVERIFY(std::abs(page.width() - platform::QtPrintService::kReceiptWidth) <= 1.5);
  QVERIFY(std::abs(page.height() - d.size.height()) <= 1.5);
  // Finds the furthest dark pixel each way; ink near the right edge means a cut line, and none in
  // the bottom fifth means a lost id.
  int right = 0, bottom = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) {
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  QVERIFY2(right < page.width() - 4, "a line runs off the receipt's edge");
  QVERIFY2(bottom > page.height() * 0.8, "the id under the barcode is missing");
  // With AB_TICKET_PAGES set to a folder, the page is kept there to look at.
  const QString keep = qEnvironmentVariable("AB_TICKET_PAGES");
  if (!keep.isEmpty() && QDir().mkpath(keep)) QVERIFY(page.save(keep + QStringLiteral("/receipt-page.png")));
}

QTEST_MAIN(TestAbTicket)
#include "tst_ab_ticket.moc"
