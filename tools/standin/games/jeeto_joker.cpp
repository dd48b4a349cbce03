// Jeeto Joker, game "31": the twelve court cards, 120 s periods. Results are card codes: suit (hearts 1 to clubs 4)
// times ten plus rank (jack 1 to king 3).
#include "tools/standin/timed_game.h"

namespace standin {
namespace {

TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("31");
  s.cycle = 120;
  s.elapsedKey = QStringLiteral("time");
  s.historyLength = 8;
  s.result = [](quint64 r) { return static_cast<int>((r % 4 + 1) * 10 + (r / 4) % 3 + 1); };
  s.limits = {{QStringLiteral("max_limit"), 19}};
  s.history = [](QJsonObject& o, const QList<Draw>& past) {
    QJsonArray entries;
    for (const Draw& d : past)
      entries.append(QJsonObject{{QStringLiteral("win_no"), d.result},
                                 {QStringLiteral("draw_time"), DrawClock::hourMinuteText(d.at)},
                                 {QStringLiteral("bonus"), d.multiplier}});
    o.insert(QStringLiteral("history"), entries);
  };
  return s;
}

const GameRegistration registration([](World& world) { return std::make_unique<TimedGame>(world, rules()); });

}  // namespace
}  // namespace standin
