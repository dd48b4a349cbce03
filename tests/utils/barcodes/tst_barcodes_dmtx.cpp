// Equality with libdmtx's encoder in ASCII encodation, at every square and rectangular size.
#include <dmtx.h>

#include <QTest>

#include "tests/utils/barcodes/random_texts.h"
#include "tests/utils/barcodes/u32.h"
#include "utils/barcodes/datamatrix.h"
#include "utils/barcodes/datamatrix_codewords.h"

using namespace barcodes;
namespace dm = barcodes::datamatrix;

namespace {

// Texts whose ASCII codewords mix digit pairs, single characters and upper shifts.
QString mixedAlphabet() {
  QString s = printableAscii() + kDigits + kDigits + kDigits;
  for (int c = 128; c <= 255; c += 7) s += QChar(c);
  return s;
}

// Random text of exactly `target` data codewords (ASCII encodation). A character adds at most
// two codewords, so random ones are taken while two or more are missing, then a letter.
QString textOfCodewords(RandomTexts& random, const QString& alphabet, int target) {
  QString text;
  for (int have = 0; have < target;) {
    text += target - have >= 2 ? alphabet[random.bounded(alphabet.size())] : QChar('x');
    have = static_cast<int>(dm::encodeDataCodeWordsASCII(u32(text)).size());
  }
  return text;
}

}  // namespace

class TestBarcodesDmtx : public QObject {
  Q_OBJECT
 private slots:
  void everySize_data();
  void everySize();
};

void TestBarcodesDmtx::everySize_data() {
  QTest::addColumn<int>("index");
  for (int i = 0; i < dm::kSizeCount; ++i) {
    const auto& s = dm::symbolSize(i);
    QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(s.rows).arg(s.cols))) << i;
  }
}

void TestBarcodesDmtx::everySize() {
  QFETCH(int, index);
  const bool rectangular = index >= dm::kFirstRectangular;
  const auto& size = dm::symbolSize(index);
  const int smaller = index == 0 || index == dm::kFirstRectangular ? 0 : dm::symbolSize(index - 1).dataCW;
  RandomTexts random(static_cast<quint32>(500 + index));
  const QString alphabet = mixedAlphabet();
  for (int round = 0; round < 8; ++round) {
    // full, one past the smaller size, and lengths in between
    const int target = round == 0   ? size.dataCW
                       : round == 1 ? smaller + 1
                                    : smaller + 1 + random.bounded(size.dataCW - smaller);
    const QString text = textOfCodewords(random, alphabet, target);
    QByteArray bytes = text.toLatin1();

    DmtxEncode* enc = dmtxEncodeCreate();
    dmtxEncodeSetProp(enc, DmtxPropScheme, DmtxSchemeAscii);
    dmtxEncodeSetProp(enc, DmtxPropSizeRequest, rectangular ? DmtxSymbolRectAuto : DmtxSymbolSquareAuto);
    dmtxEncodeSetProp(enc, DmtxPropModuleSize, 1);
    dmtxEncodeSetProp(enc, DmtxPropMarginSize, 0);
    QVERIFY(dmtxEncodeDataMatrix(enc, static_cast<int>(bytes.size()), reinterpret_cast<unsigned char*>(bytes.data())) ==
            DmtxPass);
    const int sizeIdx = enc->region.sizeIdx;
    const int rows = dmtxGetSymbolAttribute(DmtxSymAttribSymbolRows, sizeIdx);
    const int cols = dmtxGetSymbolAttribute(DmtxSymAttribSymbolCols, sizeIdx);

    const ModuleMatrix ours = Datamatrix::getDigit(u32(text), rectangular);
    QCOMPARE(ours.rows - 2, size.rows);
    QCOMPARE(ours.cols - 2, size.cols);
    QCOMPARE(rows, size.rows);
    QCOMPARE(cols, size.cols);
    QString diff;
    for (int i = 0; i < rows && diff.isEmpty(); ++i) {
      for (int j = 0; j < cols; ++j) {
        // libdmtx counts symbol rows from the bottom
        const bool theirs = dmtxSymbolModuleStatus(enc->message, sizeIdx, rows - 1 - i, j) & DmtxModuleOnRGB;
        if (theirs != bool(ours.at(i + 1, j + 1))) {
          diff = QStringLiteral("module %1,%2 of a %3-codeword text").arg(i).arg(j).arg(target);
          break;
        }
      }
    }
    dmtxEncodeDestroy(&enc);
    if (!diff.isEmpty()) QFAIL(qPrintable(diff));
  }
}

QTEST_APPLESS_MAIN(TestBarcodesDmtx)
#include "tst_barcodes_dmtx.moc"
