// Renders one barcode to a PNG file, dark bars on white, so it can be read back by any decoder.
//   barcode_png --type code128 --text TKT-0012345678 --module 2 [--height 60] [--quiet-zone]
//               [--margin 8] --out ticket.png
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>

#include "utils/barcodes/draw/barcode.h"

namespace {

// Returns the exit status, so main can report and leave in one statement.
int fail(const QString& message) {
  std::fprintf(stderr, "barcode_png: %s\n", qPrintable(message));
  return 2;
}

// `value` is written even when the text is refused (0 if it is no number), so callers must go by
// the result. 1 and 10000 pass, 0 and 10001 do not.
bool positive(const QString& text, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok && value > 0 && value <= 10000;
}

}  // namespace

// Every option and the encoding are checked before the image is made, so a run refused by those
// checks leaves an existing output file as it was.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Renders one barcode to a PNG file."));
  parser.addHelpOption();
  const QCommandLineOption typeOpt(QStringLiteral("type"),
                                   QStringLiteral("Symbology: std25 int25 ean8 ean13 code11 code39 "
                                                  "code93 code128 codabar msi datamatrix."),
                                   QStringLiteral("name"), QStringLiteral("code128"));
  const QCommandLineOption textOpt(QStringLiteral("text"), QStringLiteral("Text to encode."), QStringLiteral("text"));
  const QCommandLineOption moduleOpt(QStringLiteral("module"), QStringLiteral("Module width in pixels."),
                                     QStringLiteral("px"), QStringLiteral("2"));
  const QCommandLineOption heightOpt(QStringLiteral("height"),
                                     QStringLiteral("Bar height of a linear symbol in pixels."), QStringLiteral("px"),
                                     QStringLiteral("60"));
  const QCommandLineOption quietOpt(QStringLiteral("quiet-zone"),
                                    QStringLiteral("Ten light modules on both sides of a linear symbol."));
  const QCommandLineOption marginOpt(QStringLiteral("margin"), QStringLiteral("White border in pixels."),
                                     QStringLiteral("px"), QStringLiteral("0"));
  const QCommandLineOption outOpt(QStringList{QStringLiteral("o"), QStringLiteral("out")},
                                  QStringLiteral("PNG file to write."), QStringLiteral("file"));
  parser.addOptions({typeOpt, textOpt, moduleOpt, heightOpt, quietOpt, marginOpt, outOpt});
  // process() ends the program itself after --help or on an unknown option; the code below sees
  // only options declared above.
  parser.process(app);

  if (!parser.isSet(textOpt)) return fail(QStringLiteral("--text is required"));
  if (!parser.isSet(outOpt)) return fail(QStringLiteral("--out is required"));
  int module = 0, height = 0, margin = 0;
  if (!positive(parser.value(moduleOpt), module)) return fail(QStringLiteral("--module must be a positive number"));
  if (!positive(parser.value(heightOpt), height)) return fail(QStringLiteral("--height must be a positive number"));
  // The margin is parsed apart from the other numbers because 0, its default, is allowed and
  // positive() would refuse it.
  bool ok = false;
  margin = parser.value(marginOpt).toInt(&ok);
  if (!ok || margin < 0 || margin > 10000) return fail(QStringLiteral("--margin must be 0 or more"));

  barcodes::Barcode code(parser.value(textOpt), parser.value(typeOpt), height, 0, module);
  code.setAddQuietZone(parser.isSet(quietOpt));
  // Text the symbology cannot encode stops here, before a size is asked for.
  if (code.isEmpty()) return fail(QStringLiteral("the text cannot be encoded as %1").arg(code.type()));

  // Fractions are rounded up so the last bar is not cut off, and the margin counts on both sides:
  // a width of 180.5 with margin 8 gives 181 + 16 = 197 pixels.
  const QSizeF size = code.displayedSize();
  QImage image(static_cast<int>(std::ceil(size.width())) + 2 * margin,
               static_cast<int>(std::ceil(size.height())) + 2 * margin, QImage::Format_RGB32);
  // A new QImage holds undefined pixels; the fill supplies the white margin and background.
  image.fill(Qt::white);
  {
    // The block ends the painter's life before the image is saved.
    QPainter painter(&image);
    code.paint(painter, QPointF(margin, margin));
  }
  // The format is named outright, so the file is a PNG whatever its extension.
  if (!image.save(parser.value(outOpt), "PNG"))
    return fail(QStringLiteral("cannot write %1").arg(parser.value(outOpt)));
  return 0;
}
