/*
 * Derives the current time, draw period and seconds into it from one clock reading plus offset.
 */
#include "tools/standin/draw_clock.h"

#include <QDateTime>

namespace standin {

qint64 DrawClock::now() const { return (held_ ? *held_ : QDateTime::currentSecsSinceEpoch()) + offset_; }

qint64 DrawClock::period(int cycle) const {
  const qint64 t = now();
  // Division truncates towards zero, so times before the epoch are shifted to round down: -1 with
  // cycle 90 gives period -1, not 0.
  return t >= 0 ? t / cycle : (t - cycle + 1) / cycle;
}

int DrawClock::elapsed(int cycle) const { return static_cast<int>(now() - period(cycle) * cycle); }

QString DrawClock::dateTimeText(qint64 epochSeconds) {
  return QDateTime::fromSecsSinceEpoch(epochSeconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString DrawClock::hourMinuteText(qint64 epochSeconds) {
  return QDateTime::fromSecsSinceEpoch(epochSeconds).toString(QStringLiteral("HH:mm"));
}

}  // namespace standin
