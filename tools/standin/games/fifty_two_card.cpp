// 52 Card, game "68": the full deck, 180 s periods. Results are card indexes 0 to 51.
#include "tools/standin/games/card_wheel.h"

namespace standin {
namespace {

// Used for both rule sets below, so the timed game's history and the result reply carry the same
// three keys.
void history(QJsonObject& o, const QList<Draw>& past) {
  o.insert(QStringLiteral("history"), resultsOf(past));
  o.insert(QStringLiteral("times"), timesOf(past));
  o.insert(QStringLiteral("history_bonus"), multipliersOf(past));
}

TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("68");
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("time");
  s.historyLength = 20;
  // The remainder gives 0 to 51, which must stay in step with the cell count and the bound in
  // slotOf.
  s.result = [](quint64 r) { return static_cast<int>(r % 52); };
  s.payout = 50;
  s.history = history;
  return s;
}

CardWheelRules cards() {
  CardWheelRules c;
  c.cells = 52;
  // Results are already cell numbers, so the lookup only checks the range: 51 stays 51, and 52
  // becomes -1.
  c.slotOf = [](int slot) { return slot >= 0 && slot < 52 ? slot : -1; };
  c.multiplierKey = QStringLiteral("double_bonus");
  c.resultHistory = history;
  return c;
}

const GameRegistration registration([](World& world) {
  return std::make_unique<CardWheelGame>(world, rules(), cards());
});

}  // namespace
}  // namespace standin
