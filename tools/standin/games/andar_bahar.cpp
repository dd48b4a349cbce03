// Andar Bahar, game "94": a house card, then cards dealt to two sides, 90 s periods. Results are card numbers 1 to 52;
// the side codes are 1 (Andar) and 2 (Bahar).
#include "tools/standin/timed_game.h"

namespace standin {
namespace {

TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("94");
  s.cycle = 90;
  s.elapsedKey = QStringLiteral("ab_time");
  s.historyLength = 5;
  s.sendsWinPosition = false;
  s.result = [](quint64 r) { return static_cast<int>(r % 52) + 1; };
  s.history = [](QJsonObject& o, const QList<Draw>& past) {
    QJsonArray sides;
    for (const Draw& d : past)
      sides.append(
          static_cast<int>(((static_cast<quint64>(d.period) * 2654435761u) >> 7 ^ static_cast<quint64>(d.result)) & 1) +
          1);
    o.insert(QStringLiteral("history_cards"), resultsOf(past));
    o.insert(QStringLiteral("history_sides"), sides);
    o.insert(QStringLiteral("time_history"), timesOf(past));
    o.insert(QStringLiteral("history_bonus"), multipliersOf(past));
  };
  s.extra = [](QJsonObject& o, const TimedGameRules& self) { o.insert(QStringLiteral("game_time"), self.cycle); };
  return s;
}

const GameRegistration registration([](World& world) { return std::make_unique<TimedGame>(world, rules()); });

}  // namespace
}  // namespace standin
