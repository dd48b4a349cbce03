/*
 * Turns a race reply into a full table of targets and leg times, and ranks horses by where they
 * stand. Any list that is missing, short or not numeric throws before a table is returned, so
 * callers get complete legs or none.
 */
#include "games/twelve_boards/horse_race/race_legs.h"

#include "shell/server/server_reply.h"

#include <QJsonArray>

#include <cmath>
#include <utility>

namespace games {

RaceLegs readRaceLegs(const shell::ServerReply& reply, int winner) {
  const QJsonArray pos = reply.list(QStringLiteral("pos"));
  const QJsonArray times = reply.list(QStringLiteral("times"));
  // Entries beyond the twelfth horse or the fifth leg are ignored.
  if (pos.size() < kHorses || times.size() < kHorses)
    throw shell::ReplyError(QStringLiteral("race legs for fewer than twelve horses"));
  RaceLegs legs;
  legs.winner = winner;
  for (int h = 0; h < kHorses; ++h) {
    if (!pos.at(h).isArray() || !times.at(h).isArray())
      throw shell::ReplyError(QStringLiteral("race legs of a horse not a list"));
    const QJsonArray targets = pos.at(h).toArray();
    if (targets.size() < kLegs) throw shell::ReplyError(QStringLiteral("race legs shorter than five"));
    for (int l = 0; l < kLegs; ++l) {
      const double x = shell::ServerReply::number(targets.at(l), QStringLiteral("pos"));
      if (!std::isfinite(x)) throw shell::ReplyError(QStringLiteral("race target not finite"));
      legs.x[h][l] = x;
      // The reply's durations are not read; each horse only has to have a list there.
      legs.seconds[h][l] = kLegSeconds[l];
    }
  }
  // A winner outside 0 to 11, such as -1, leaves the last targets as sent.
  if (winner >= 0 && winner < kHorses) legs.x[winner][kLegs - 1] = kFinishX;
  return legs;
}

Places runningOrder(const std::array<double, kHorses>& x) {
  std::array<std::pair<double, int>, kHorses> pairs;
  for (int i = 0; i < kHorses; ++i) pairs[i] = {x[i], i};
  // Horses 0, 1, 2 at 300, 100, 200 come out as 1, 2, 0.
  for (int i = 0; i < kHorses; ++i)
    for (int j = i + 1; j < kHorses; ++j)
      if (pairs[i].first > pairs[j].first) std::swap(pairs[i], pairs[j]);
  Places out;
  for (int i = 0; i < kHorses; ++i) out[i] = pairs[i].second;
  return out;
}

}  // namespace games
