// 52 Card, game "68": the full deck, 180 s periods. Results are card indexes 0 to 51.
#include "tools/standin/timed_game.h"

namespace standin {
namespace {

TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("68");
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("time");
  s.historyLength = 20;
  s.result = [](quint64 r) { return static_cast<int>(r % 52); };
  s.limits = {{QStringLiteral("max_limit"), 52}};
  s.history = [](QJsonObject& o, const QList<Draw>& past) {
    o.insert(QStringLiteral("history"), resultsOf(past));
    o.insert(QStringLiteral("times"), timesOf(past));
    o.insert(QStringLiteral("history_bonus"), multipliersOf(past));
  };
  return s;
}

const GameRegistration registration([](World& world) { return std::make_unique<TimedGame>(world, rules()); });

}  // namespace
}  // namespace standin
