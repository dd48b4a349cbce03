/*
 * Computes draws on demand and stores just the forced ones, so asking again for a period gives the
 * same draw.
 */
#include "tools/standin/draw_book.h"

#include <QRandomGenerator64>

namespace standin {

namespace {

QString keyOf(const QString& gameId, qint64 period) { return gameId + QLatin1Char(':') + QString::number(period); }

}  // namespace

Draw DrawBook::draw(const QString& gameId, qint64 period, int cycle, const ResultOf& resultOf) {
  if (const auto it = forced_.constFind(keyOf(gameId, period)); it != forced_.constEnd()) {
    Draw d = *it;
    // `force` is not told the cycle, so the end time is filled in here: period 10 with cycle 90
    // ends at 990.
    d.at = (period + 1) * cycle;
    return d;
  }
  const quint64 mix =
      seed_ ^ (qHash(gameId) * 0x9E3779B97F4A7C15ULL) ^ (static_cast<quint64>(period) * 0xBF58476D1CE4E5B9ULL);
  QRandomGenerator64 gen(mix);
  Draw d;
  d.period = period;
  d.at = (period + 1) * cycle;
  d.result = resultOf(gen.generate());
  const quint64 m = gen.bounded(20);
  // Of the values 0 to 19, 0 to 14 give 1, 15 to 18 give 2, and 19 gives 3.
  d.multiplier = m < 15 ? 1 : (m < 19 ? 2 : 3);
  return d;
}

void DrawBook::force(const QString& gameId, qint64 period, int result, int multiplier) {
  Draw d;
  d.period = period;
  d.result = result;
  d.multiplier = multiplier;
  forced_.insert(keyOf(gameId, period), d);
}

}  // namespace standin
