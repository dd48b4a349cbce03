#pragma once
// Reading a printed PDF back as a reader would: its pages as images, the barcode on a page.
// Needs pdftoppm and zbarimg (scripts/setup installs them).
#include <QString>
#include <QStringList>

namespace testsupport {

// The tool's standard output; empty when it is missing, fails or runs over 30 s.
QString toolOutput(const QString& tool, const QStringList& args);

// The PDF's pages rendered at `dpi` as `stem`-N.png files in `dir`, their paths in page order.
QStringList pdfPages(const QString& pdf, const QString& dir, const QString& stem, int dpi = 300);

// The barcode read from an image, trimmed; empty where none reads.
QString barcodeOn(const QString& image);

}  // namespace testsupport
