#include "games/number_wheels/double_chance/double_chance_replies.h"

#include "shell/ticket/number_text.h"

#include <cmath>

namespace games::dc {
namespace {

using shell::ReplyError;
using shell::ServerReply;

int wholeIn(const QJsonValue& v, int lo, int hi, const QString& what) {
  const double n = ServerReply::number(v, what);
  if (!std::isfinite(n) || n != std::floor(n) || n < lo || n > hi)
    throw ReplyError(QStringLiteral("%1 outside %2..%3").arg(what).arg(lo).arg(hi));
  return static_cast<int>(n);
}

shell::Numbers wholes(const ServerReply& r, const QString& key, int lo, int hi) {
  shell::Numbers out;
  for (const QJsonValue& v : r.list(key)) out << wholeIn(v, lo, hi, key);
  return out;
}

shell::Numbers limitList(const ServerReply& r, const QString& key) {
  shell::Numbers out;
  if (!r.has(key) || !r.value(key).isArray()) return out;
  for (const QJsonValue& v : r.list(key)) {
    const auto n = shell::readNumber(v);
    if (!n || !std::isfinite(*n)) return {};
    out << *n;
  }
  return out;
}

}  // namespace

double finite(const ServerReply& r, const QString& key) {
  const double n = r.number(key);
  if (!std::isfinite(n)) throw ReplyError(key + QStringLiteral(" is not finite"));
  return n;
}

HistoryLists readHistory(const ServerReply& r, const QString& andarKey, const QString& baharKey,
                         const QString& doublesKey, const QString& timesKey, const QString& bonusKey, int rows) {
  HistoryLists h;
  h.andar = wholes(r, andarKey, 0, 9);
  h.bahar = wholes(r, baharKey, 0, 9);
  h.doubles = wholes(r, doublesKey, 0, 99);
  h.bonus = wholes(r, bonusKey, 1, kMaxMultiplier);
  // The times are kept, never shown: a reply without them still draws.
  if (r.value(timesKey).isArray())
    for (const QJsonValue& v : r.list(timesKey)) h.times << ServerReply::text(v, timesKey);
  const qsizetype shownRows = std::min<qsizetype>(h.andar.size(), rows);
  if (h.bahar.size() < shownRows || h.doubles.size() < shownRows)
    throw ReplyError(QStringLiteral("history rows without their digits or number"));
  return h;
}

Limits readLimits(const ServerReply& r) {
  return {limitList(r, QStringLiteral("double_limit")), limitList(r, QStringLiteral("andar_limit")),
          limitList(r, QStringLiteral("bahar_limit"))};
}

DrawResult readDrawResult(const ServerReply& r, int historyRows) {
  DrawResult d;
  d.credit = finite(r, QStringLiteral("credit"));
  d.number = wholeIn(r.value(QStringLiteral("winNumber")), 0, 99, QStringLiteral("winNumber"));
  d.gamePlay = finite(r, QStringLiteral("game_play"));
  const QString next = r.text(QStringLiteral("next_draw"));
  if (next.size() < 16) throw ReplyError(QStringLiteral("next_draw too short"));
  d.nextDraw = next.mid(11, 5);
  d.bonus = wholeIn(r.value(QStringLiteral("double_bonus")), 1, kMaxMultiplier, QStringLiteral("double_bonus"));
  d.win = finite(r, QStringLiteral("winAmount"));
  d.limits = readLimits(r);
  d.history = readHistory(r, QStringLiteral("double_history_andar"), QStringLiteral("double_history_bahar"),
                          QStringLiteral("double_history"), QStringLiteral("history_time"),
                          QStringLiteral("history_bonus"), historyRows);
  return d;
}

int readElapsed(const ServerReply& r, int period) {
  return wholeIn(r.value(QStringLiteral("seconds")), 0, period, QStringLiteral("seconds"));
}

}  // namespace games::dc
