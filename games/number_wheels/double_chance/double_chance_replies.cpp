/*
 * Turns server replies into checked values for the draw cycle. Each reader either returns a
 * complete value or throws, so a caller that reads first and assigns afterwards never holds half a
 * draw. Single numbers pass through finite or wholeIn, while the history and limit lists go to
 * shared readers. The draw result is put together from all of these.
 */
#include "games/number_wheels/double_chance/double_chance_replies.h"

#include "games/kernel/stake_limits.h"
#include "shell/launchers/reply_keys.h"

#include <cmath>
#include <limits>

namespace games::dc {
namespace {

using shell::ReplyError;
using shell::ServerReply;

// Rejects fractions as well as values out of range, both ends being allowed: for 0 to 99, 99
// passes while 99.5 and 100 throw. The checks come before the cast, which is undefined for a
// double that does not fit an int.
int wholeIn(const QJsonValue& v, int lo, int hi, const QString& what) {
  const double n = ServerReply::number(v, what);
  if (!std::isfinite(n) || n != std::floor(n) || n < lo || n > hi)
    throw ReplyError(QStringLiteral("%1 outside %2..%3").arg(what).arg(lo).arg(hi));
  return static_cast<int>(n);
}

}  // namespace

double finite(const ServerReply& r, const QString& key) {
  const double n = r.number(key);
  if (!std::isfinite(n)) throw ReplyError(key + QStringLiteral(" is not finite"));
  return n;
}

HistoryLists readHistory(const ServerReply& r, const QString& andarKey, const QString& baharKey,
                         const QString& doublesKey, const QString& timesKey, const QString& bonusKey) {
  HistoryLists h;
  h.andar = shell::readDraws(r, andarKey);
  h.bahar = shell::readDraws(r, baharKey);
  h.doubles = shell::readDraws(r, doublesKey);
  h.bonus = shell::readDraws(r, bonusKey);
  // The times are kept, never shown: a reply without them still draws.
  if (r.value(timesKey).isArray()) h.times = shell::readDrawTimes(r, timesKey);
  return h;
}

Limits readLimits(const ServerReply& r) {
  const auto list = [&r](const char* key) { return games::readLimits(r, QLatin1String(key), games::LimitsReply::Update); };
  return {list("double_limit"), list("andar_limit"), list("bahar_limit")};
}

DrawResult readDrawResult(const ServerReply& r) {
  DrawResult d;
  d.credit = finite(r, QStringLiteral("credit"));
  d.number = wholeIn(r.value(QStringLiteral("winNumber")), 0, 99, QStringLiteral("winNumber"));
  d.gamePlay = finite(r, QStringLiteral("game_play"));
  const QString next = r.text(QStringLiteral("next_draw"));
  if (next.size() < 16) throw ReplyError(QStringLiteral("next_draw too short"));
  // Keeps characters 11 to 15, the hours and minutes of a "yyyy-MM-dd hh:mm" text; the 16 required
  // above are just enough for all five.
  d.nextDraw = next.mid(11, 5);
  // No bound above: a multiplier of 20 is a multiplier.
  d.bonus = wholeIn(r.value(QStringLiteral("double_bonus")), 1, std::numeric_limits<int>::max(),
                    QStringLiteral("double_bonus"));
  d.win = finite(r, QStringLiteral("winAmount"));
  d.limits = readLimits(r);
  d.history = readHistory(r, QStringLiteral("double_history_andar"), QStringLiteral("double_history_bahar"),
                          QStringLiteral("double_history"), QStringLiteral("history_time"),
                          QStringLiteral("history_bonus"));
  return d;
}

// Zero and the full period are both accepted; anything beyond throws instead of being clamped.
int readElapsed(const ServerReply& r, int period) {
  return wholeIn(r.value(QStringLiteral("seconds")), 0, period, QStringLiteral("seconds"));
}

}  // namespace games::dc
