/*
 * Checks the Code 128 encoder at two levels: the list of symbol values, where start set, switches
 * and check value can be read, and the string of modules drawn from it. Data functions supply
 * texts with expected results, and the test of the same name runs once per row. Rejection shows as
 * an empty result at both levels. That is unambiguous, because even an empty text yields a start,
 * a check and a stop symbol.
 */
#include <QTest>

#include "tests/utils/barcodes/u32.h"
#include "utils/barcodes/code128.h"

using barcodes::Code128;

class TestCode128 : public QObject {
  Q_OBJECT
 private slots:
  void symbolValues_data();
  void symbolValues();
  void goldenModules_data();
  void goldenModules();
  void rejects_data();
  void rejects();
  void everySetBCharacterAccepted();
};

// A list reads start (104 for set B, 105 for C), data and switches (99 to C, 100 to B), check,
// stop 106. The check is the start plus each value times its position, modulo 103: for 12 it is
// 105 + 12 = 117, giving 14. Symbols are 11 modules wide and the stop 13, so 8 values make 7 * 11
// + 13 = 90.
void TestCode128::symbolValues_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QList<int>>("values");
  QTest::addColumn<int>("modules");
  QTest::newRow("ten digits") << "1234567890" << QList<int>{105, 12, 34, 56, 78, 90, 85, 106} << 90;
  QTest::newRow("odd digit run ends in B") << "12345" << QList<int>{105, 12, 34, 100, 21, 54, 106} << 79;
  QTest::newRow("eight digits") << "12345678" << QList<int>{105, 12, 34, 56, 78, 47, 106} << 79;
  QTest::newRow("three digits then letter") << "123A" << QList<int>{105, 12, 100, 19, 33, 94, 106} << 79;
  QTest::newRow("A1") << "A1" << QList<int>{104, 33, 17, 68, 106} << 57;
  QTest::newRow("third char digit stays B") << "A12" << QList<int>{104, 33, 17, 18, 19, 106} << 68;
  QTest::newRow("single digit") << "1" << QList<int>{104, 17, 18, 106} << 46;
  QTest::newRow("two digits") << "12" << QList<int>{105, 12, 14, 106} << 46;
  // In mid text C would cost a switch, two pairs and a switch back, four symbols, just as many as
  // in B. At the end the switch back falls away and C wins with three; six digits in mid text win
  // with five against six.
  QTest::newRow("four digits mid text stay B") << "A1234B" << QList<int>{104, 33, 17, 18, 19, 20, 34, 90, 106} << 101;
  QTest::newRow("four digits at end switch, check 102")
      << "AB1234" << QList<int>{104, 33, 34, 99, 12, 34, 102, 106} << 90;
  QTest::newRow("six digits mid text switch")
      << "A123456B" << QList<int>{104, 33, 99, 12, 34, 56, 100, 34, 80, 106} << 112;
  QTest::newRow("empty") << "" << QList<int>{104, 1, 106} << 35;
  QTest::newRow("AIM reference") << "AIM" << QList<int>{104, 33, 41, 45, 45, 106} << 68;
  QTest::newRow("tilde is 94") << "~" << QList<int>{104, 94, 95, 106} << 46;
}

void TestCode128::symbolValues() {
  QFETCH(QString, text);
  QFETCH(QList<int>, values);
  QFETCH(int, modules);
  QCOMPARE(toList(Code128::symbolValues(u32(text))), values);
  QCOMPARE(static_cast<int>(Code128::getDigit(u32(text)).size()), modules);
}

void TestCode128::goldenModules_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("modules");
  // One line per symbol: start C, value 12, check 14, then the 13 modules of the stop over two
  // lines.
  QTest::newRow("12") << "12"
                      << "11010011100"
                         "10110011100"
                         "10011001110"
                         "11000111010"
                         "11";
  QTest::newRow("ticket id") << "TKT-0012345678"
                             << "1101001000011011100010101100011101101110001010011011100101110111101101"
                                "1001100101100111001000101100011100010110110000101001100100010011000111"
                                "01011";
}

void TestCode128::goldenModules() {
  QFETCH(QString, text);
  QFETCH(QString, modules);
  QCOMPARE(qs(Code128::getDigit(u32(text))), modules);
}

void TestCode128::rejects_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("tab") << "AB\tC";
  QTest::newRow("line feed") << "12\n34";
  // 127 lies just past 126, the last character accepted.
  QTest::newRow("DEL") << QString(QChar(127));
  QTest::newRow("accented letter") << QStringLiteral("caf\u00e9");
  QTest::newRow("beyond Latin-1") << QStringLiteral("TKT\u20ac1");
  QTest::newRow("astral") << QString::fromUcs4(U"A\U0001F600");
}

void TestCode128::rejects() {
  QFETCH(QString, text);
  QVERIFY(Code128::getDigit(u32(text)).empty());
  QVERIFY(Code128::symbolValues(u32(text)).empty());
}

void TestCode128::everySetBCharacterAccepted() {
  for (char32_t c = 32; c <= 126; ++c) {
    const auto values = Code128::symbolValues(std::u32string(1, c));
    // Start, character, check and stop; one digit alone also stays in set B, as it forms no pair.
    QCOMPARE(values.size(), std::size_t(4));
    QCOMPARE(values[1], static_cast<int>(c) - 32);
  }
}

QTEST_APPLESS_MAIN(TestCode128)
#include "tst_code128.moc"
