// Jeeto Joker, game "31": the twelve court cards, 120 s periods. Results are card codes: suit (hearts 1 to clubs 4)
// times ten plus rank (jack 1 to king 3).
#include "tools/standin/games/card_wheel.h"

namespace standin {
namespace {

void history(QJsonObject& o, const QList<Draw>& past) {
  QJsonArray entries;
  for (const Draw& d : past)
    entries.append(QJsonObject{{QStringLiteral("win_no"), d.result},
                               {QStringLiteral("draw_time"), DrawClock::hourMinuteText(d.at)},
                               {QStringLiteral("bonus"), d.multiplier}});
  o.insert(QStringLiteral("history"), entries);
}

TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("31");
  s.cycle = 120;
  s.elapsedKey = QStringLiteral("time");
  s.historyLength = 8;
  s.result = [](quint64 r) { return static_cast<int>((r % 4 + 1) * 10 + (r / 4) % 3 + 1); };
  s.payout = 10;
  s.history = history;
  return s;
}

CardWheelRules cards() {
  CardWheelRules c;
  c.cells = 12;
  c.lineEntries = 7;
  c.slotOf = [](int code) {
    const int suit = code / 10, rank = code % 10;
    return suit >= 1 && suit <= 4 && rank >= 1 && rank <= 3 ? (suit - 1) * 3 + rank - 1 : -1;
  };
  c.multiplierKey = QStringLiteral("fortune_joker");
  c.resultHistory = history;
  return c;
}

const GameRegistration registration([](World& world) {
  return std::make_unique<CardWheelGame>(world, rules(), cards());
});

}  // namespace
}  // namespace standin
