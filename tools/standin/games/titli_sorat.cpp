// Titli Sorat, game "100": twelve symbols, 120 s periods; every period starts with /api/start.
#include "tools/standin/timed_game.h"

namespace standin {
namespace {

// A plain TimedGame runs on these rules. Results are 0 to 11, matching the 12 limits and 12
// positions, so a change to one needs the others changed too.
TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("100");
  s.cycle = 120;
  s.elapsedKey = QStringLiteral("time");
  s.result = [](quint64 r) { return static_cast<int>(r % 12); };
  s.limits = {{QStringLiteral("max_limit"), 12}};
  // The keys are mixed: results have no prefix, while times and bonuses carry "fortune_". They are
  // part of the reply, so making them uniform would change it.
  s.history = [](QJsonObject& o, const QList<Draw>& past) {
    o.insert(QStringLiteral("history"), resultsOf(past));
    o.insert(QStringLiteral("fortune_history_time"), timesOf(past));
    o.insert(QStringLiteral("fortune_history_bonus"), multipliersOf(past));
  };
  s.positions = 12;
  s.wonKey = QStringLiteral("won");
  s.multiplierKey = QStringLiteral("bonus");
  s.winSendsDrawNumber = true;
  s.claimBalanceKey = QStringLiteral("credit");
  return s;
}

const GameRegistration registration([](World& world) { return std::make_unique<TimedGame>(world, rules()); });

}  // namespace
}  // namespace standin
