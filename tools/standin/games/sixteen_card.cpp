// 16 Card, game "67": ace, jack, queen and king of four suits, 180 s periods. Results are card numbers: 13 times the
// suit (hearts 0 to clubs 3) plus the rank (ace 1, jack 11, queen 12, king 13).
#include "tools/standin/games/card_wheel.h"

namespace standin {
namespace {

void history(QJsonObject& o, const QList<Draw>& past) {
  o.insert(QStringLiteral("history"), resultsOf(past));
  o.insert(QStringLiteral("history_bonus"), multipliersOf(past));
  o.insert(QStringLiteral("history_time"), timesOf(past));
}

TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("67");
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("time");
  s.result = [](quint64 r) {
    const int rank = static_cast<int>((r / 4) % 4);
    return static_cast<int>(13 * (r % 4)) + (rank == 0 ? 1 : 10 + rank);
  };
  s.payout = 15;
  s.history = history;
  return s;
}

CardWheelRules cards() {
  CardWheelRules c;
  c.cells = 16;
  c.slotOf = [](int number) {
    const int suit = (number - 1) / 13, rank = (number - 1) % 13 + 1;
    if (number < 1 || number > 52) return -1;
    const int at = rank == 1 ? 0 : (rank >= 11 ? rank - 10 : -1);
    return at < 0 ? -1 : suit * 4 + at;
  };
  c.multiplierKey = QStringLiteral("double_bonus");
  c.resultHistory = history;
  return c;
}

const GameRegistration registration([](World& world) {
  return std::make_unique<CardWheelGame>(world, rules(), cards());
});

}  // namespace
}  // namespace standin
