// Module-for-module equality with the zint library wherever both make the same choices.
#include <zint.h>

#include <QTest>
#include <memory>

#include "tests/utils/barcodes/random_texts.h"
#include "tests/utils/barcodes/u32.h"
#include "utils/barcodes/datamatrix.h"
#include "utils/barcodes/datamatrix_codewords.h"
#include "utils/barcodes/msi.h"
#include "utils/barcodes/symbol.h"

using namespace barcodes;

namespace {

// Owns one zint symbol and frees it on every way out of a scope, including the early returns
// hidden in QVERIFY, QCOMPARE and QFAIL.
struct ZintSymbol {
  std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s{ZBarcode_Create(), ZBarcode_Delete};
  // zint packs eight modules into a byte, lowest bit first: column 10 is bit 2 of byte 1.
  bool dark(int row, int col) const { return (s->encoded_data[row][col >> 3] >> (col & 7)) & 1; }
};

// zint's modules of one row as a '0'/'1' text, or an error text starting with '!'.
QString zintLinear(int symbology, const QByteArray& data, int option2) {
  // A fresh symbol per call keeps options and error text of one encoding out of the next.
  ZintSymbol z;
  z.s->symbology = symbology;
  z.s->input_mode = DATA_MODE;
  z.s->option_2 = option2;
  const int rc = ZBarcode_Encode(z.s.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                 static_cast<int>(data.size()));
  // Codes below ZINT_ERROR are warnings, and the symbol is still drawn, so they are compared like
  // a success.
  if (rc >= ZINT_ERROR) return QStringLiteral("!") + QString::fromLatin1(z.s->errtxt);
  QString out;
  for (int c = 0; c < z.s->width; ++c) out += z.dark(z.s->rows - 1, c) ? '1' : '0';
  while (out.endsWith('0')) out.chop(1);  // zint keeps Codabar's last gap inside the symbol
  return out;
}

}  // namespace

class TestBarcodesZint : public QObject {
  Q_OBJECT
 private slots:
  void linear_data();
  void linear();
  void msiModulo11();
  void datamatrixDigits();
};

void TestBarcodesZint::linear_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<int>("symbology");
  QTest::addColumn<QString>("alphabet");
  QTest::addColumn<int>("minLength");
  QTest::addColumn<int>("maxLength");
  QTest::newRow("ean13") << "ean13" << BARCODE_EANX << kDigits << 12 << 12;
  QTest::newRow("ean8") << "ean8" << BARCODE_EANX << kDigits << 7 << 7;
  QTest::newRow("code39") << "code39" << BARCODE_CODE39 << kCode39Chars << 0 << 40;
  QTest::newRow("code93") << "code93" << BARCODE_CODE93 << kCode39Chars << 0 << 40;
  QTest::newRow("codabar") << "codabar" << BARCODE_CODABAR << QStringLiteral("0123456789-$:/.+") << 0 << 40;
  QTest::newRow("code11") << "code11" << BARCODE_CODE11 << QStringLiteral("0123456789-") << 0 << 30;
  QTest::newRow("msi") << "msi" << BARCODE_MSI_PLESSEY << kDigits << 1 << 40;
  // Length -1 marks the row for linear(), which then makes the digit count even. An even run fits
  // code set C as whole pairs, so the two encoders have no switch of sets to place differently.
  QTest::newRow("code128 even digits") << "code128" << BARCODE_CODE128 << kDigits << -1 << -1;
  // Without digits there is no reason to leave set B, which again leaves one possible encoding.
  QTest::newRow("code128 set B") << "code128" << BARCODE_CODE128 << printableAsciiWithoutDigits() << 1 << 60;
}

void TestBarcodesZint::linear() {
  QFETCH(QString, type);
  QFETCH(int, symbology);
  QFETCH(QString, alphabet);
  QFETCH(int, minLength);
  QFETCH(int, maxLength);
  RandomTexts random(1234);
  for (int i = 0; i < 300; ++i) {
    QString text = minLength < 0 ? random.text(alphabet, 1, 30) : random.text(alphabet, minLength, maxLength);
    // Drops the last digit of an odd draw: 12345 becomes 1234, and a single digit becomes empty
    // and is skipped below.
    if (minLength < 0 && text.size() % 2) text.chop(1);
    // Empty texts go on only for Code 39 and Code 11; if zint refuses them, the check after the
    // call skips them.
    if (text.isEmpty() && symbology != BARCODE_CODE39 && symbology != BARCODE_CODE11) continue;
    QByteArray data = text.toLatin1();
    int option2 = 0;
    // zint expects the start and stop letters in the data, while encodeSymbol adds them itself and
    // rejects them in the text.
    if (symbology == BARCODE_CODABAR) data = "A" + data + "A";
    // In zint 0 asks for two Code 11 check characters and 1 for one. The encoder adds the second
    // from ten characters on, so the option has to follow the length.
    if (symbology == BARCODE_CODE11) option2 = text.size() >= 10 ? 0 : 1;
    // Option 1 is a single modulo 10 digit, the check encodeSymbol uses for MSI.
    if (symbology == BARCODE_MSI_PLESSEY) option2 = 1;
    const QString theirs = zintLinear(symbology, data, option2);
    if (theirs.startsWith('!')) {
      if (text.isEmpty()) continue;  // zint refuses empty input
      QFAIL(qPrintable(QStringLiteral("zint refused \"%1\": %2").arg(text, theirs)));
    }
    const QString ours = qs(encodeSymbol(type.toStdString(), u32(text)).modules);
    if (ours != theirs) QFAIL(qPrintable(QStringLiteral("\"%1\"\n ours  %2\n zint  %3").arg(text, ours, theirs)));
  }
}

// Compares the modulo 11 check, which encodeSymbol does not use for MSI, by calling MSI directly;
// zint's option 3 selects the same scheme.
void TestBarcodesZint::msiModulo11() {
  RandomTexts random(77);
  const MSI::Checks mod11{MSI::Check::Mod11, MSI::Check::None};
  int tens = 0;
  for (int i = 0; i < 300; ++i) {
    const QString text = random.text(kDigits, 1, 30);
    const QString theirs = zintLinear(BARCODE_MSI_PLESSEY, text.toLatin1(), 3);
    const std::u32string completed = MSI::compute(u32(text), mod11);
    // A check value of 10 is written as two digits, 6 becoming 610, so the completed text is then
    // two longer instead of one.
    tens += completed.size() == static_cast<std::size_t>(text.size()) + 2;
    QCOMPARE(qs(MSI::getDigit(u32(text), mod11)), theirs);
  }
  QVERIFY(tens > 0);  // the two-digit check came up
}

void TestBarcodesZint::datamatrixDigits() {
  RandomTexts random(99);
  // every square size below 144 x 144, filled exactly and with a random length
  for (int index = 0; index < 23; ++index) {
    for (int round = 0; round < 6; ++round) {
      // The 10 x 10 symbol holds 3 data codewords and therefore 6 digits. Round 0 leaves no room
      // for padding; shorter texts may land in a smaller symbol, which both encoders must then
      // choose alike.
      const int capacity = 2 * datamatrix::symbolSize(index).dataCW;  // digits, two per codeword
      const int length = round == 0 ? capacity : 1 + random.bounded(capacity);
      const QString text = random.text(kDigits, length, length);
      ZintSymbol z;
      z.s->symbology = BARCODE_DATAMATRIX;
      z.s->input_mode = DATA_MODE;
      z.s->option_3 = DM_SQUARE;
      const QByteArray data = text.toLatin1();
      QVERIFY(ZBarcode_Encode(z.s.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                              static_cast<int>(data.size())) < ZINT_ERROR);
      const ModuleMatrix ours = Datamatrix::getDigit(u32(text), false);
      // Our matrix includes a light border one module wide, which zint's does not, hence 2 more
      // rows and columns here and the offset of 1 below.
      QCOMPARE(ours.rows, z.s->rows + 2);
      QCOMPARE(ours.cols, z.s->width + 2);
      for (int r = 0; r < z.s->rows; ++r)
        for (int c = 0; c < z.s->width; ++c)
          if (bool(ours.at(r + 1, c + 1)) != z.dark(r, c))
            QFAIL(qPrintable(QStringLiteral("length %1: module %2,%3 differs").arg(length).arg(r).arg(c)));
    }
  }
}

QTEST_APPLESS_MAIN(TestBarcodesZint)
#include "tst_barcodes_zint.moc"
