/*
 * Runs command-line tools as child processes and hands back their output, with failure showing as
 * an empty result.
 */
#include "tests/support/readback/pdf_readback.h"

#include <QDir>
#include <QProcess>

namespace testsupport {

QString toolOutput(const QString& tool, const QStringList& args) {
  QProcess p;
  p.start(tool, args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList pdfPages(const QString& pdf, const QString& dir, const QString& stem, int dpi) {
  toolOutput(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, QDir(dir).filePath(stem)});
  // The renderer's result is not looked at: pages are whatever files in `dir` start with `stem`.
  // Give each PDF its own stem or folder, or an earlier one's pages are listed too.
  QStringList pages;
  for (const QString& name : QDir(dir).entryList({stem + QStringLiteral("*.png")}, QDir::Files, QDir::Name))
    pages << QDir(dir).filePath(name);
  return pages;
}

QString barcodeOn(const QString& image) {
  return toolOutput(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), image}).trimmed();
}

}  // namespace testsupport
