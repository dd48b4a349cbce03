/*
 * Checks the Data Matrix encoder stage by stage and then as a whole. The stage tests follow the
 * path of the data: text to ASCII codewords, choice of the symbol size, padding, and Reed-Solomon
 * check codewords over a Galois field. The later tests call Datamatrix::getDigit and look at the
 * finished modules: one complete symbol, dimensions, edges, the fixed corner and refused texts.
 * Coordinates there include a light border one module wide around the symbol.
 */
#include <QTest>

#include "tests/utils/barcodes/u32.h"
#include "utils/barcodes/datamatrix.h"
#include "utils/barcodes/datamatrix_codewords.h"

using namespace barcodes;
namespace dm = barcodes::datamatrix;

namespace {

// Widens codewords to int so that they compare with the lists in the test tables.
QList<int> toList(const dm::Codewords& c) { return QList<int>(c.begin(), c.end()); }

// The codewords of a whole symbol, as the symbol builder makes them.
dm::Codewords wholeSymbolCodewords(const std::u32string& text) {
  // The text must be encodable and fit a square symbol: selectIndex gives -1 for no codewords or
  // too many, and that is no valid index for symbolSize.
  dm::Codewords data = dm::encodeDataCodeWordsASCII(text);
  const int index = dm::selectIndex(static_cast<int>(data.size()), false);
  const auto& s = dm::symbolSize(index);
  // Taken before padding, because addPadCW lengthens data to the full capacity and needs to know
  // where the pads begin.
  const int used = static_cast<int>(data.size());
  dm::addPadCW(data, used, s.dataCW);
  // The generator's degree is the number of check codewords of one block, not of the whole symbol,
  // since each block is coded on its own.
  return dm::addReedSolomonCW(s.solomonCW, dm::calculSolFactorTable(s.solomonCW / s.blocks), s.dataCW, data, s.blocks);
}

QString matrixText(const ModuleMatrix& m) {
  QString out;
  for (int r = 0; r < m.rows; ++r) {
    for (int c = 0; c < m.cols; ++c) out += m.at(r, c) ? '1' : '0';
    out += '\n';
  }
  return out;
}

}  // namespace

class TestDatamatrix : public QObject {
  Q_OBJECT
 private slots:
  void asciiEncodation_data();
  void asciiEncodation();
  void symbolCodewords_data();
  void symbolCodewords();
  void generator();
  void padding();
  void selectIndex_data();
  void selectIndex();
  void galoisField();
  void workedSymbol();
  void sizes_data();
  void sizes();
  void fixedCorner();
  void finderPatternsOfFourRegions();
  void rejects_data();
  void rejects();
};

// A digit pair becomes its number plus 130, so 12 gives 142 and 00 gives 130. Any other ASCII
// character becomes its code plus 1, A giving 66. From 128 on, 235 comes first and then the code
// minus 127: 200 gives 235, 73.
void TestDatamatrix::asciiEncodation_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<int>>("codewords");
  QTest::newRow("digit pairs") << "123456" << QList<int>{142, 164, 186};
  QTest::newRow("letters and digit") << "Ab1" << QList<int>{66, 99, 50};
  QTest::newRow("double zero") << "00" << QList<int>{130};
  QTest::newRow("digit then letter") << "1A" << QList<int>{50, 66};
  QTest::newRow("odd digit run") << "123" << QList<int>{142, 52};
  QTest::newRow("upper shift 200") << QString(QChar(200)) << QList<int>{235, 73};
  QTest::newRow("upper shift 255") << QString(QChar(255)) << QList<int>{235, 128};
  QTest::newRow("character 128") << QString(QChar(128)) << QList<int>{235, 1};
  // One character above 255 voids the whole text, including the A already encodable before it.
  QTest::newRow("above 255 rejected") << QStringLiteral("A\u0100") << QList<int>{};
  QTest::newRow("euro rejected") << QStringLiteral("\u20ac12") << QList<int>{};
}

void TestDatamatrix::asciiEncodation() {
  QFETCH(QString, text);
  QFETCH(QList<int>, codewords);
  QCOMPARE(toList(dm::encodeDataCodeWordsASCII(u32(text))), codewords);
}

void TestDatamatrix::symbolCodewords_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<int>>("codewords");
  QTest::newRow("123456") << "123456" << QList<int>{142, 164, 186, 114, 25, 5, 88, 102};
  // One codeword in a symbol for three: the first pad is 129, the second is scrambled by position
  // 3. 149 * 3 modulo 253 is 194, plus 1 is 195, and 129 + 195 - 254 = 70.
  QTest::newRow("A padded") << "A" << QList<int>{66, 129, 70, 138, 234, 82, 82, 95};
}

void TestDatamatrix::symbolCodewords() {
  QFETCH(QString, text);
  QFETCH(QList<int>, codewords);
  QCOMPARE(toList(wholeSymbolCodewords(u32(text))), codewords);
}

void TestDatamatrix::generator() {
  const auto g = dm::calculSolFactorTable(5);
  // Coefficients run from the constant term upwards, so the leading 1 stands last and a generator
  // of degree n has n + 1 entries.
  QCOMPARE(QList<int>(g.begin(), g.end()), (QList<int>{228, 48, 15, 111, 62, 1}));
  for (int n : {7, 10, 28, 62, 68}) {
    const auto h = dm::calculSolFactorTable(n);
    QCOMPARE(static_cast<int>(h.size()), n + 1);
    QCOMPARE(int(h.back()), 1);
  }
}

void TestDatamatrix::padding() {
  dm::Codewords tab(2, 0);
  dm::addPadCW(tab, 2, 30);
  QCOMPARE(int(tab[2]), 129);   // the first pad is always 129
  // 129 + 125 is exactly 254, the largest value that is not reduced.
  QCOMPARE(int(tab[27]), 254);  // position 28: R = 125
  for (int i = 3; i < 30; ++i) {
    // Positions count from 1 and i from 0. For i = 3: 149 * 4 modulo 253 is 90, R is 91 and the
    // pad 220.
    const int r = ((149 * (i + 1)) % 253) + 1;
    QCOMPARE(int(tab[i]), 129 + r > 254 ? 129 + r - 254 : 129 + r);
  }
}

// Square sizes have indices 0 to 23 and rectangular ones 24 to 29. The rows sit on both sides of
// capacity limits, where one more codeword moves to the next size or to -1.
void TestDatamatrix::selectIndex_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<bool>("rectangular");
  QTest::addColumn<int>("index");
  QTest::newRow("0 fits none") << 0 << false << -1;
  QTest::newRow("3 is 10x10") << 3 << false << 0;
  QTest::newRow("4 is 12x12") << 4 << false << 1;
  QTest::newRow("1558 is 144x144") << 1558 << false << 23;
  QTest::newRow("1559 fits none") << 1559 << false << -1;
  QTest::newRow("rect 5 is 8x18") << 5 << true << 24;
  QTest::newRow("rect 6 is 8x32") << 6 << true << 25;
  QTest::newRow("rect 49 is 16x48") << 49 << true << 29;
  QTest::newRow("rect 50 fits none") << 50 << true << -1;
}

void TestDatamatrix::selectIndex() {
  QFETCH(int, count);
  QFETCH(bool, rectangular);
  QFETCH(int, index);
  QCOMPARE(dm::selectIndex(count, rectangular), index);
}

// champGaloisMult multiplies two elements; champGaloisDoub(a, b) doubles a b times, so 1 doubled 8
// times equals 2 times 128. Both overflow to 0x100, which 0x12D reduces to 0x2D.
void TestDatamatrix::galoisField() {
  QCOMPARE(int(dm::champGaloisMult(0, 7)), 0);
  QCOMPARE(int(dm::champGaloisMult(1, 1)), 1);
  QCOMPARE(int(dm::champGaloisMult(2, 128)), 0x2D);  // x^8 reduced by 0x12D
  QCOMPARE(int(dm::champGaloisDoub(5, 0)), 5);
  QCOMPARE(int(dm::champGaloisDoub(0, 3)), 0);
  QCOMPARE(int(dm::champGaloisDoub(1, 8)), 0x2D);
  QCOMPARE(int(dm::champGaloisSum(0x0F, 0xF0)), 0xFF);
  // every non-zero element has an inverse
  for (int a = 1; a < 256; ++a) {
    int found = 0;
    for (int b = 1; b < 256; ++b) found += dm::champGaloisMult(a, b) == 1;
    QCOMPARE(found, 1);
  }
}

// 123456 fills 3 data codewords, and 5 check codewords follow. Their 64 bits exactly cover the 8 x
// 8 data area; the edge patterns make it 10 x 10 and the border 12 x 12.
void TestDatamatrix::workedSymbol() {
  const QString expected = QStringLiteral(
      "000000000000\n"
      "010101010100\n"
      "011001011010\n"
      "011000001000\n"
      "011000111010\n"
      "011000010000\n"
      "010000011110\n"
      "011101100000\n"
      "011110110010\n"
      "010011101000\n"
      "011111111110\n"
      "000000000000\n");
  QCOMPARE(matrixText(Datamatrix::getDigit(U"123456", false)), expected);
}

// Expected rows and columns are the symbol's plus 2 for the border. 3116 digits pair up into 1558
// codewords, the most a square symbol takes.
void TestDatamatrix::sizes_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("rectangular");
  QTest::addColumn<int>("rows");
  QTest::addColumn<int>("cols");
  // 24 codewords in ASCII encodation: 22 x 22 (the 18 x 18 form needs C40, which is never produced)
  QTest::newRow("reference text in ASCII") << "A1B2C3D4E5F6G7H8I9J0K1L2" << false << 24 << 24;
  QTest::newRow("18x18") << QString(18, 'a') << false << 20 << 20;
  QTest::newRow("rect 8x18") << "ABC" << true << 10 << 20;
  QTest::newRow("rect 8x32") << "ABCDEF" << true << 10 << 34;
  QTest::newRow("largest square") << QString(3116, '7') << false << 146 << 146;
  QTest::newRow("32x32") << QString(62, 'x') << false << 34 << 34;
}

void TestDatamatrix::sizes() {
  QFETCH(QString, text);
  QFETCH(bool, rectangular);
  QFETCH(int, rows);
  QFETCH(int, cols);
  const ModuleMatrix m = Datamatrix::getDigit(u32(text), rectangular);
  QCOMPARE(m.rows, rows);
  QCOMPARE(m.cols, cols);
  for (int c = 0; c < cols; ++c) QVERIFY(!m.at(0, c) && !m.at(rows - 1, c));
  for (int r = 0; r < rows; ++r) QVERIFY(!m.at(r, 0) && !m.at(r, cols - 1));
  // solid left edge and bottom edge of the symbol
  for (int r = 1; r < rows - 1; ++r) QVERIFY(m.at(r, 1));
  for (int c = 1; c < cols - 1; ++c) QVERIFY(m.at(rows - 2, c));
}

void TestDatamatrix::fixedCorner() {
  // 12x12 symbol, mapping 10x10: mapping (8,8),(9,9) dark, (9,8),(8,9) light; symbol offset 1,
  // border offset 1.
  const ModuleMatrix m = Datamatrix::getDigit(U"ABCDE", false);
  // Five letters fill the 12 x 12 size. Its 5 data and 7 check codewords use 96 of the 100 mapping
  // modules, and the four left over form the fixed corner tested here.
  QCOMPARE(m.rows, 14);
  QCOMPARE(int(m.at(8 + 2, 8 + 2)), 1);
  QCOMPARE(int(m.at(9 + 2, 9 + 2)), 1);
  QCOMPARE(int(m.at(9 + 2, 8 + 2)), 0);
  QCOMPARE(int(m.at(8 + 2, 9 + 2)), 0);
}

// 62 codewords select 32 x 32, made of four regions of 16 x 16 with their own edges, so two edge
// rows meet in the middle of the symbol.
void TestDatamatrix::finderPatternsOfFourRegions() {
  const ModuleMatrix m = Datamatrix::getDigit(std::u32string(62, U'x'), false);
  // symbol rows 15 (bottom edge of the upper regions) and 16 (top edge of the lower)
  for (int j = 0; j < 32; ++j) {
    QCOMPARE(int(m.at(15 + 1, j + 1)), 1);
    QCOMPARE(int(m.at(16 + 1, j + 1)), j % 2 == 0 ? 1 : 0);
  }
}

void TestDatamatrix::rejects_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("rectangular");
  QTest::newRow("empty") << "" << false;
  // Both length rows are one past the capacity: 1558 codewords for a square, 49 for a rectangle.
  QTest::newRow("too long square") << QString(1559, 'a') << false;
  QTest::newRow("too long rectangular") << QString(50, 'a') << true;
  QTest::newRow("character above 255") << QStringLiteral("TKT\u0151") << false;
  QTest::newRow("astral character") << QString::fromUcs4(U"\U0001F600") << false;
}

void TestDatamatrix::rejects() {
  QFETCH(QString, text);
  QFETCH(bool, rectangular);
  const ModuleMatrix m = Datamatrix::getDigit(u32(text), rectangular);
  // A refused text gives the bare border around nothing, 2 x 2 and light. Callers therefore can't
  // look for zero rows; hasDarkModule tells a symbol from a refusal.
  QCOMPARE(m.rows, 2);
  QCOMPARE(m.cols, 2);
  QVERIFY(!m.hasDarkModule());
}

QTEST_APPLESS_MAIN(TestDatamatrix)
#include "tst_datamatrix.moc"
