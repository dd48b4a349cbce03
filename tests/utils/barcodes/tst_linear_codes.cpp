/*
 * Checks the linear encoders mostly through encodeSymbol, which picks an encoder by type name and
 * returns modules together with the readable text, hri. One table covers accepted and rejected
 * texts by hri and module count, a second pins complete module strings. The last calls Code93, MSI
 * and BarcodeI25 directly for check settings that the first two tables do not reach. A count of 0
 * stands for rejection throughout, and it says nothing about hri, which some encoders keep and
 * others clear.
 */
#include <QTest>

#include "tests/utils/barcodes/u32.h"
#include "utils/barcodes/code93.h"
#include "utils/barcodes/ean.h"
#include "utils/barcodes/msi.h"
#include "utils/barcodes/symbol.h"
#include "utils/barcodes/two_of_five.h"

using namespace barcodes;

// Every linear symbology as the barcode asks for it: check characters on, hri beside the bars.
class TestLinearCodes : public QObject {
  Q_OBJECT
 private slots:
  void symbols_data();
  void symbols();
  void goldenModules_data();
  void goldenModules();
  void checkOptions_data();
  void checkOptions();
};

// Module counts follow from fixed character widths, so a wrong count points to a missing or extra
// character. hri is compared for rejected rows too, because its content then differs between
// symbologies.
void TestLinearCodes::symbols_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("hri");
  QTest::addColumn<int>("modules");  // 0: rejected
  // EAN
  QTest::newRow("ean13") << "ean13"
                         << "400638133393"
                         << "4006381333931" << 95;
  // Twelve digits are used and the thirteenth is computed again. With weights 1 and 3 in turn they
  // sum to 20 + 3 * 23 = 89, so the check is 1 whatever was given.
  QTest::newRow("ean13 own check replaces given") << "ean13"
                                                  << "4006381333930"
                                                  << "4006381333931" << 95;
  QTest::newRow("ean13 letters after 12 ignored") << "ean13"
                                                  << "400638133393XY"
                                                  << "4006381333931" << 95;
  // Within the first twelve characters a letter does reject the text, yet hri still holds the text
  // with a digit appended.
  QTest::newRow("ean13 letter inside rejected") << "ean13"
                                                << "40063813339X"
                                                << "40063813339X0" << 0;
  QTest::newRow("ean13 short rejected") << "ean13"
                                        << "40063813"
                                        << "400638131" << 0;
  // Here the first digit has weight 3: 3 * 24 + 14 = 86, so the check is 4.
  QTest::newRow("ean8") << "ean8"
                        << "9638507"
                        << "96385074" << 67;
  QTest::newRow("ean8 six digits rejected") << "ean8"
                                            << "963850"
                                            << "9638501" << 0;
  // 2 of 5, always with the check digit
  QTest::newRow("int25 even padded") << "int25"
                                     << "1234"
                                     << "012348" << 50;
  // Interleaved digits go in pairs, so the count including the check must be even. 12345 with
  // check 7 has six digits and needs no zero, while 1234 with check 8 gets one in front. Three
  // pairs of 14 modules plus 4 for start and 4 for stop make 50.
  QTest::newRow("int25 odd not padded") << "int25"
                                        << "12345"
                                        << "123457" << 50;
  // An empty text still gets check 0 and then a leading zero: one pair, 4 + 14 + 4 = 22.
  QTest::newRow("int25 empty") << "int25"
                               << ""
                               << "00" << 22;
  // With its check digit std25 is not padded, so five digits stand here: 5 * 14 modules plus 16
  // for start and stop.
  QTest::newRow("std25") << "std25"
                         << "1234"
                         << "12348" << 86;
  QTest::newRow("std25 empty") << "std25"
                               << ""
                               << "0" << 30;
  // Unlike EAN, 2 of 5 clears hri when it rejects a text. The rows after this one hold signs,
  // which count as foreign characters even in front of a number.
  QTest::newRow("int25 space rejected") << "int25"
                                        << "12 34"
                                        << "" << 0;
  QTest::newRow("std25 sign rejected") << "std25"
                                       << "-12"
                                       << "" << 0;
  QTest::newRow("int25 plus rejected") << "int25"
                                       << "+12"
                                       << "" << 0;
  // Code 39
  QTest::newRow("code39 default text") << "code39"
                                       << "1234567890"
                                       << "1234567890" << 155;
  // hri keeps the letters as typed although the symbol is drawn. Three characters and two stars
  // take 12 modules each, with 4 gaps between them: 64.
  QTest::newRow("code39 lower case") << "code39"
                                     << "abc"
                                     << "abc" << 64;
  QTest::newRow("code39 empty") << "code39"
                                << ""
                                << "" << 25;
  // The star is the start and stop character of Code 39 and therefore not allowed as data.
  QTest::newRow("code39 star rejected") << "code39"
                                        << "A*B"
                                        << "A*B" << 0;
  QTest::newRow("code39 outside table") << "code39"
                                        << "A#B"
                                        << "A#B" << 0;
  // Code 93 with C and K
  QTest::newRow("code93") << "code93"
                          << "TEST93"
                          << "TEST93" << 91;
  // Start, stop and both check characters remain, 4 * 9 modules, plus the closing bar.
  QTest::newRow("code93 empty") << "code93"
                                << ""
                                << "" << 37;
  QTest::newRow("code93 star rejected") << "code93"
                                        << "*"
                                        << "*" << 0;
  // Codabar
  QTest::newRow("codabar") << "codabar"
                           << "123-45"
                           << "123-45" << 81;
  QTest::newRow("codabar empty") << "codabar"
                                 << ""
                                 << "" << 21;
  // The letters A to D are start and stop characters, added by the encoder, so they are refused as
  // data; lower case gets no exception.
  for (const char* letter : {"A", "B", "C", "D", "a"})
    QTest::newRow(qPrintable(QStringLiteral("codabar %1 rejected").arg(letter)))
        << "codabar" << QStringLiteral("1%1").arg(letter) << QStringLiteral("1%1").arg(letter) << 0;
  // Code 11
  QTest::newRow("code11 C only") << "code11"
                                 << "123-45"
                                 << "123-45" << 70;
  // The second check character K appears from ten characters on; the next row, with nine, marks
  // the other side of the limit.
  QTest::newRow("code11 C and K") << "code11"
                                  << "1234567890"
                                  << "1234567890" << 108;
  QTest::newRow("code11 nine chars no K") << "code11"
                                          << "123456789"
                                          << "123456789" << 93;
  // An empty text is not bare start and stop: the check character 0 is drawn between them, with
  // its gap.
  QTest::newRow("code11 empty") << "code11"
                                << ""
                                << "" << 22;
  QTest::newRow("code11 letter rejected") << "code11"
                                          << "12A"
                                          << "12A" << 0;
  // MSI with one mod-10 digit
  QTest::newRow("msi") << "msi"
                       << "1234567"
                       << "12345674" << 103;
  // The check of nothing is 0: one digit of 12 modules plus 3 for start and 4 for stop.
  QTest::newRow("msi empty") << "msi"
                             << ""
                             << "0" << 19;
  // A digit is still appended to hri although no modules are drawn, so hri alone can't show that a
  // text was accepted.
  QTest::newRow("msi letter rejected, hri kept") << "msi"
                                                 << "12A"
                                                 << "12A6" << 0;
  // names outside the table
  QTest::newRow("capitals are another name") << "CODE128"
                                             << "123"
                                             << "" << 0;
  QTest::newRow("unknown") << "qr"
                           << "123"
                           << "" << 0;
}

void TestLinearCodes::symbols() {
  QFETCH(QString, type);
  QFETCH(QString, text);
  QFETCH(QString, hri);
  QFETCH(int, modules);
  const Symbol s = encodeSymbol(type.toStdString(), u32(text));
  // Holds for unknown type names as well, which come back as an empty linear symbol.
  QVERIFY(!s.twoDimensional);
  QCOMPARE(fromU32(s.hri), hri);
  QCOMPARE(static_cast<int>(s.modules.size()), modules);
  // A rejected text has no modules, and front() or back() on an empty string would be undefined.
  if (modules) {
    QCOMPARE(s.modules.front(), '1');
    // The std25 stop pattern includes its closing space; the other symbologies in the table end in
    // a bar.
    QCOMPARE(s.modules.back(), type == "std25" ? '0' : '1');
    QVERIFY(s.modules.find_first_not_of("01") == std::string::npos);
  }
}

// Complete strings catch what the counts can't, such as swapped characters or a wrong check of the
// same width.
void TestLinearCodes::goldenModules_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("modules");
  QTest::newRow("ean13") << "ean13"
                         << "400638133393"
                         << "101000110101001110101111011110100010010110011010101000010100001010000101110100100001011001"
                            "10101";
  QTest::newRow("ean8") << "ean8"
                        << "9638507"
                        << "1010001011010111101111010110111010101001110111001010001001011100101";
  // Reads as start 1010, then the pairs 01, 23 and 48 with the first digit in the bars and the
  // second in the spaces, then stop 1101.
  QTest::newRow("int25") << "int25"
                         << "1234"
                         << "10101001011011010010011001010110100101101001101101";
  QTest::newRow("std25 ends in its stop space")
      << "std25"
      << "1234"
      << "11011010111010101011101011101010111011101110101010101011101011101110101011101011010110";
  QTest::newRow("code93 checks C + and K 6")
      << "code93"
      << "TEST93"
      << "101011110110100110110010010110101100110100110100001010101000010101110110100100010101011110"
         "1";
  QTest::newRow("codabar") << "codabar"
                           << "1-"
                           << "10110010010101011001010100110101011001001";
  // The dash has value 10 and weight 1, so the check is 10 as well and is drawn as a second dash:
  // 7 + 6 + 6 + 7 modules and three gaps give 29.
  QTest::newRow("code11 check 10 as dash") << "code11"
                                           << "-"
                                           << "10110010101101010110101011001";
  QTest::newRow("msi") << "msi"
                       << "1234567"
                       << "110100100100110100100110100100100110110100110100100100110100110100110110100100110110110100"
                          "1101001001001";
  QTest::newRow("code39") << "code39"
                          << "A1"
                          << "100101101101011010100101101101001010110100101101101";
}

void TestLinearCodes::goldenModules() {
  QFETCH(QString, type);
  QFETCH(QString, text);
  QFETCH(QString, modules);
  QCOMPARE(qs(encodeSymbol(type.toStdString(), u32(text)).modules), modules);
}

// The meaning of option depends on the symbology: for code93 anything but 0 turns the checks on,
// for msi it indexes the array in checkOptions, and for 2 of 5 it is not used.
void TestLinearCodes::checkOptions_data() {
  QTest::addColumn<QString>("symbology");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("option");
  QTest::addColumn<QString>("completed");  // compute(), where the encoder has one
  QTest::addColumn<int>("modules");
  // Two characters of 9 modules fewer than the 91 with checks.
  QTest::newRow("code93 without checks") << "code93"
                                         << "TEST93" << 0 << "" << 73;
  QTest::newRow("msi mod11") << "msi"
                             << "1234567" << 1 << "12345674" << 103;
  // 6 * 2 = 12 leaves 1 modulo 11, so the check is 11 - 1 = 10 and takes two digits: 3 * 12 + 7 =
  // 43 modules.
  QTest::newRow("msi mod11 of 10 is two digits") << "msi"
                                                 << "6" << 1 << "610" << 43;
  // The second check covers the first: modulo 10 gives 4, then 12345674 weighted from the right
  // with 2 to 7 and again from 2 sums to 130, which leaves 9 and gives 2.
  QTest::newRow("msi mod10 then mod11") << "msi"
                                        << "1234567" << 2 << "123456742" << 115;
  QTest::newRow("msi none") << "msi"
                            << "12" << 3 << "12" << 31;
  QTest::newRow("int25 without check, odd padded") << "int25"
                                                   << "123" << 0 << "0123" << 36;
  QTest::newRow("int25 without check, even") << "int25"
                                             << "12" << 0 << "12" << 22;
  // Without the check digit std25 is padded to an even count as well, unlike the rows with a check
  // above.
  QTest::newRow("std25 without check, odd padded") << "std25"
                                                   << "123" << 0 << "0123" << 72;
  // An unknown form still returns the text from compute but draws nothing.
  QTest::newRow("2 of 5 other form") << "i25x"
                                     << "12" << 0 << "12" << 0;
}

void TestLinearCodes::checkOptions() {
  QFETCH(QString, symbology);
  QFETCH(QString, text);
  QFETCH(int, option);
  QFETCH(QString, completed);
  QFETCH(int, modules);
  const std::u32string t = u32(text);
  std::string got;
  if (symbology == "code93") {
    got = Code93::getDigit(t, option != 0);
  } else if (symbology == "msi") {
    // Entries 0 and 1 to 3 match the option column. A default Checks means no check digit, as the
    // row for option 3 expects 12 to stay 12.
    const MSI::Checks checks[] = {
        {}, {MSI::Check::Mod11, MSI::Check::None}, {MSI::Check::Mod10, MSI::Check::Mod11}, {}};
    QCOMPARE(fromU32(MSI::compute(t, checks[option])), completed);
    got = MSI::getDigit(t, checks[option]);
  } else {
    const std::string form = symbology.toStdString();
    // The argument false switches the check digit off, a setting the encodeSymbol tables do not
    // cover for 2 of 5.
    QCOMPARE(fromU32(BarcodeI25::compute(t, false, form)), completed);
    got = BarcodeI25::getDigit(t, false, form);
  }
  QCOMPARE(static_cast<int>(got.size()), modules);
}

QTEST_APPLESS_MAIN(TestLinearCodes)
#include "tst_linear_codes.moc"
