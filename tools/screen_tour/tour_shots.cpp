/*
 * Turns a finished tour step into a numbered PNG, then reads the texts on the same stage and
 * collects those that no exception covers. Text faults do not fail the step; only a failed step or
 * an unwritten picture returns false.
 */
#include "tools/screen_tour/tour_shots.h"

#include <QFile>
#include <QImageWriter>

#include <cstdio>

bool TourShots::take(const QString& game, const QString& step, bool stepOk) {
  if (!stepOk) {
    std::fprintf(stderr, "screen_tour: %s: the step before %s failed\n", qPrintable(game), qPrintable(step));
    return false;
  }
  const QString picture =
      QStringLiteral("%1-%2-%3").arg(game).arg(++taken_[game], 2, 10, QLatin1Char('0')).arg(step);
  const QString path = out_ + QLatin1Char('/') + picture + QStringLiteral(".png");
  // Written through a file of its own, so a full disk is named as the reason (the machine is shared).
  QFile file(path);
  QImageWriter writer(&file, "png");
  // The flush brings out a write error while it can still be reported.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !writer.write(stage_.render()) || !file.flush()) {
    const QString why = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    std::fprintf(stderr, "screen_tour: could not write %s: %s\n", qPrintable(path), qPrintable(why));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  for (const tourcheck::TextFinding& f : tourcheck::checkTexts(stage_)) {
    // Exceptions are matched against the name without folder or ".png", such as
    // "titli-sorat-01-entry".
    if (tourcheck::excepted(exceptions_, picture, f)) continue;
    QString line = QStringLiteral("%1: %2 %3").arg(picture, tourcheck::faultName(f.fault), f.name);
    if (!f.other.isEmpty()) line += QLatin1Char(' ') + f.other;
    faults_ << line + QStringLiteral("  (") + f.detail + QLatin1Char(')');
  }
  return true;
}
