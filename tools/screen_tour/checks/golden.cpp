/*
 * Compares a folder of pictures with a folder of reduced references, or replaces those references
 * with new ones. Both paths shrink pictures through the same function, so a reference and a fresh
 * picture are reduced alike before their pixels are compared. Files are paired by name alone.
 */
#include "tools/screen_tour/checks/golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

namespace tourcheck {

QImage goldenOf(const QImage& picture) {
  return picture.convertToFormat(QImage::Format_RGB32)
      .scaled(picture.size() / kGoldenScale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Only `picture` is reduced here; `reference` must already be at the kept size. On a size mismatch
// or an unreadable reference the mask is left untouched.
double difference(const QImage& reference, const QImage& picture, QImage* mask) {
  const QImage ref = reference.convertToFormat(QImage::Format_RGB32);
  const QImage pic = goldenOf(picture);
  if (ref.size() != pic.size() || ref.isNull()) return 1;
  // Going through grey drops the colours so red marks stand out; the return to RGB32 lets the mask
  // hold red.
  if (mask) *mask = ref.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
  qint64 changed = 0;
  for (int y = 0; y < ref.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(ref.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(pic.constScanLine(y));
    for (int x = 0; x < ref.width(); ++x) {
      // The largest channel difference decides: (100,100,100) against (130,100,90) gives 30, above
      // 24, so it counts. Exactly 24 does not.
      const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                              std::abs(qBlue(a[x]) - qBlue(b[x]))});
      if (d <= kPixelTolerance) continue;
      ++changed;
      if (mask) mask->setPixel(x, y, qRgb(255, 0, 0));
    }
  }
  return double(changed) / (double(ref.width()) * ref.height());
}

namespace {

QStringList pngs(const QString& dir) {
  return QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

}  // namespace

GoldenReport compareAll(const QString& references, const QString& pictures, double tolerance, const QString& masks) {
  GoldenReport report;
  const QStringList refs = pngs(references);
  const QStringList pics = pngs(pictures);
  for (const QString& name : refs)
    if (!pics.contains(name)) report.failures << QStringLiteral("%1: the tour no longer takes this picture").arg(name);
  for (const QString& name : pics) {
    if (!refs.contains(name)) {
      report.failures << QStringLiteral("%1: no reference kept").arg(name);
      continue;
    }
    QImage mask;
    const double d = difference(QImage(QDir(references).filePath(name)), QImage(QDir(pictures).filePath(name)), &mask);
    report.compared << name;
    // `d` is a share, not a percentage: with tolerance 0.01, 1% changed still passes.
    if (d <= tolerance) continue;
    report.failures << QStringLiteral("%1: %2% of the picture changed (tolerance %3%)")
                           .arg(name)
                           .arg(d * 100, 0, 'f', 2)
                           .arg(tolerance * 100, 0, 'f', 2);
    if (!masks.isEmpty() && QDir().mkpath(masks)) mask.save(QDir(masks).filePath(name));
  }
  return report;
}

bool acceptAll(const QString& references, const QString& pictures, QString* error) {
  if (!QDir().mkpath(references)) {
    *error = QStringLiteral("cannot make %1").arg(references);
    return false;
  }
  const QStringList pics = pngs(pictures);
  // An empty folder is refused before the removal below, which would otherwise delete every
  // reference.
  if (pics.isEmpty()) {
    *error = QStringLiteral("no pictures in %1").arg(pictures);
    return false;
  }
  for (const QString& name : pngs(references))
    if (!pics.contains(name)) QFile::remove(QDir(references).filePath(name));
  for (const QString& name : pics) {
    const QImage pic(QDir(pictures).filePath(name));
    // With no format given, Qt takes it from the .png name. Quality 0 asks for the strongest
    // compression, which costs no detail in PNG.
    if (pic.isNull() || !goldenOf(pic).save(QDir(references).filePath(name), nullptr, 0)) {
      *error = QStringLiteral("cannot keep %1").arg(name);
      return false;
    }
  }
  return true;
}

}  // namespace tourcheck
