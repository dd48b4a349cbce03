// Ping Pong, game "205": twelve positions lit in turn, 180 s periods.
#include "tools/standin/timed_game.h"

namespace standin {
namespace {

// Describes the whole game as data for a plain TimedGame. The number 12 appears as result range,
// limit count and positions, and the three must change together.
TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("205");
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("fortune_time");
  s.historyLength = 8;
  s.result = [](quint64 r) { return static_cast<int>(r % 12); };
  s.limits = {{QStringLiteral("max_limit"), 12}};
  s.history = [](QJsonObject& o, const QList<Draw>& past) {
    o.insert(QStringLiteral("fortune_history"), resultsOf(past));
    o.insert(QStringLiteral("bonus_history"), multipliersOf(past));
    o.insert(QStringLiteral("time_history"), timesOf(past));
  };
  s.positions = 12;
  s.winSendsDrawNumber = true;
  // Differs from the callback above only in the key of the results, "history" in place of
  // "fortune_history"; the bonus and time keys are shared.
  s.winHistory = [](QJsonObject& o, const QList<Draw>& past) {
    o.insert(QStringLiteral("history"), resultsOf(past));
    o.insert(QStringLiteral("bonus_history"), multipliersOf(past));
    o.insert(QStringLiteral("time_history"), timesOf(past));
  };
  return s;
}

// The lambda builds a new game for the world it is given, so registering alone creates none.
const GameRegistration registration([](World& world) { return std::make_unique<TimedGame>(world, rules()); });

}  // namespace
}  // namespace standin
