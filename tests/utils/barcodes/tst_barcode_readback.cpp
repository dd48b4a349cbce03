// Symbols rendered by the PNG tool and read back by independent decoders.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/utils/barcodes/random_texts.h"
#include "tests/utils/barcodes/u32.h"
#include "utils/barcodes/symbol.h"

namespace {

// Every text costs one run of the PNG tool plus one run per decoder, so a row with two decoders
// starts up to 750 processes.
constexpr int kTextsPerSymbology = 250;

// Outcome of one child process. ok starts false, so the early return after a timeout already
// counts as a failure.
struct Run {
  bool ok = false;
  QByteArray out;
  QString error;
};

// Blocks until the program ends. Arguments are passed as a list without a shell, so quotes, spaces
// and dollar signs in random texts arrive unchanged.
Run run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  Run r;
  // False after 20 seconds, and also when the program could not be started, so a missing decoder
  // is reported here too. The second wait lets the killed child end before QProcess is destroyed.
  if (!p.waitForFinished(20000)) {
    p.kill();
    p.waitForFinished();
    r.error = QStringLiteral("%1 did not finish").arg(program);
    return r;
  }
  r.out = p.readAllStandardOutput();
  // An exit code means something only after a normal exit, hence both conditions.
  r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (!r.ok) r.error = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
  return r;
}

// What one decoder reads from the image, as raw bytes.
Run decode(const QString& decoder, const QString& zxingFormat, const QString& file) {
  if (decoder == "zbar") {
    // The lowered minimum lengths let zbar report short Interleaved 2 of 5 and Codabar symbols.
    Run r = run(QStringLiteral("zbarimg"),
                {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Si25.min-len=2"),
                 QStringLiteral("-Scodabar.min-len=1"), file});
    // zbarimg puts a line feed after the data; it has to go because the caller compares bytes
    // exactly.
    if (r.out.endsWith('\n')) r.out.chop(1);
    return r;
  }
  if (decoder == "zxing")
    return run(QStringLiteral("ZXingReader"), {QStringLiteral("-bytes"), QStringLiteral("-format"), zxingFormat, file});
  // Reached for every decoder name other than zbar and zxing. -N1 ends the scan after the first
  // symbol.
  return run(QStringLiteral("dmtxread"), {QStringLiteral("-N1"), file});
}

}  // namespace

class TestBarcodeReadback : public QObject {
  Q_OBJECT
 private slots:
  void readBack_data();
  void readBack();
  void toolRefusesBadInput_data();
  void toolRefusesBadInput();
};

void TestBarcodeReadback::readBack_data() {
  QTest::addColumn<QString>("type");
  QTest::addColumn<QStringList>("decoders");
  QTest::addColumn<QString>("zxingFormat");
  QTest::addColumn<QString>("alphabet");
  QTest::addColumn<int>("minLength");
  QTest::addColumn<int>("maxLength");
  const QStringList both{QStringLiteral("zbar"), QStringLiteral("zxing")};
  QTest::newRow("code128") << "code128" << both << "Code128" << printableAscii() + kDigits + kDigits << 0 << 30;
  QTest::newRow("ean13") << "ean13" << both << "EAN-13" << kDigits << 12 << 12;
  QTest::newRow("ean8") << "ean8" << both << "EAN-8" << kDigits << 7 << 7;
  QTest::newRow("int25") << "int25" << both << "ITF" << kDigits << 5 << 24;
  QTest::newRow("code39") << "code39" << both << "Code39" << kCode39Chars << 1 << 20;
  QTest::newRow("code93") << "code93" << both << "Code93" << kCode39Chars << 1 << 20;
  QTest::newRow("codabar") << "codabar" << both << "Codabar" << QStringLiteral("0123456789-$:/.+") << 2 << 20;
  QString latin = printableAscii() + kDigits;
  // Takes 160, 163 and so on up to 253, characters that need an upper shift in ASCII encodation.
  for (int c = 160; c <= 255; c += 3) latin += QChar(c);
  QTest::newRow("datamatrix") << "datamatrix" << QStringList{QStringLiteral("dmtx"), QStringLiteral("zxing")}
                              << "DataMatrix" << latin << 1 << 60;
}

void TestBarcodeReadback::readBack() {
  QFETCH(QString, type);
  QFETCH(QStringList, decoders);
  QFETCH(QString, zxingFormat);
  QFETCH(QString, alphabet);
  QFETCH(int, minLength);
  QFETCH(int, maxLength);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  RandomTexts random(qHash(type));
  const bool matrix = type == "datamatrix";
  for (int i = 0; i < kTextsPerSymbology; ++i) {
    QString text = random.text(alphabet, minLength, maxLength);
    if (!matrix) text = text.trimmed();  // decoders may drop spaces at the ends of a line
    // code128 may draw length 0, and a text of spaces trims to nothing; both become one digit so
    // that there is something to read.
    if (text.isEmpty()) text = QStringLiteral("0");
    // Decoders are held to hri, not to text, because the encoder may add digits: int25 turns 1234
    // into 012348, with a leading zero and a check digit.
    const QString hri = fromU32(barcodes::encodeSymbol(type.toStdString(), u32(text)).hri);
    const QString file = dir.filePath(QStringLiteral("%1.png").arg(i));
    // Linear symbols use module size 2 for even i and 3 for odd i, so both widths are exercised in
    // every row.
    const QStringList args{QStringLiteral("--type"),      type,
                           QStringLiteral("--text"),      text,
                           QStringLiteral("--module"),    QString::number(matrix ? 4 : 2 + i % 2),
                           QStringLiteral("--height"),    QStringLiteral("60"),
                           QStringLiteral("--margin"),    QStringLiteral("12"),
                           QStringLiteral("--quiet-zone")};
    const Run made = run(QStringLiteral(BARCODE_PNG), args + QStringList{QStringLiteral("--out"), file});
    QVERIFY2(made.ok, qPrintable(made.error));
    for (const QString& decoder : decoders) {
      const Run read = decode(decoder, zxingFormat, file);
      QVERIFY2(read.ok, qPrintable(QStringLiteral("%1 on \"%2\": %3").arg(decoder, text, read.error)));
      // Data Matrix carries one byte per Latin-1 character: 163 must come back as the single byte
      // A3, where UTF-8 would give two.
      QByteArray expected = matrix ? hri.toLatin1() : hri.toUtf8();
      if (type == "codabar" && decoder == "zbar") expected = "A" + expected + "A";  // zbar keeps start/stop
      if (read.out != expected)
        QFAIL(qPrintable(QStringLiteral("%1 read \"%2\" for \"%3\"")
                             .arg(decoder, QString::fromLatin1(read.out), QString(expected))));
    }
  }
}

void TestBarcodeReadback::toolRefusesBadInput_data() {
  QTest::addColumn<QStringList>("args");
  QTest::newRow("text the symbology rejects") << QStringList{"--type", "code128", "--text", "a\tb"};
  QTest::newRow("unknown symbology") << QStringList{"--type", "qr", "--text", "123"};
  QTest::newRow("empty data matrix") << QStringList{"--type", "datamatrix", "--text", ""};
  QTest::newRow("no text") << QStringList{"--type", "code128"};
  // No type is given here or in the next row, so the tool's default must accept the text 1 for the
  // refusal to come from the number.
  QTest::newRow("bad module size") << QStringList{"--text", "1", "--module", "0"};
  QTest::newRow("bad margin") << QStringList{"--text", "1", "--margin", "-3"};
}

void TestBarcodeReadback::toolRefusesBadInput() {
  QFETCH(QStringList, args);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("out.png"));
  const Run r = run(QStringLiteral(BARCODE_PNG), args + QStringList{QStringLiteral("--out"), file});
  QVERIFY(!r.ok);
  // A refusal must leave no file behind, besides the failing exit code.
  QVERIFY(!QFile::exists(file));
}

// Provides a QCoreApplication without a GUI for the QProcess work.
QTEST_GUILESS_MAIN(TestBarcodeReadback)
#include "tst_barcode_readback.moc"
