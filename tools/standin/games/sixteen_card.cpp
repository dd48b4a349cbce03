// 16 Card, game "67": ace, jack, queen and king of four suits, 180 s periods. Results are card numbers: 13 times the
// suit (hearts 0 to clubs 3) plus the rank (ace 1, jack 11, queen 12, king 13).
#include "tools/standin/timed_game.h"

namespace standin {
namespace {

TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("67");
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("time");
  s.result = [](quint64 r) {
    const int rank = static_cast<int>((r / 4) % 4);
    return static_cast<int>(13 * (r % 4)) + (rank == 0 ? 1 : 10 + rank);
  };
  s.limits = {{QStringLiteral("max_limit"), 16}};
  s.history = [](QJsonObject& o, const QList<Draw>& past) {
    o.insert(QStringLiteral("history"), resultsOf(past));
    o.insert(QStringLiteral("history_bonus"), multipliersOf(past));
    o.insert(QStringLiteral("history_time"), timesOf(past));
  };
  return s;
}

const GameRegistration registration([](World& world) { return std::make_unique<TimedGame>(world, rules()); });

}  // namespace
}  // namespace standin
