// Double Chance, game "30": a two-digit number on two wheels, 180 s periods.
#include "tools/standin/timed_game.h"

namespace standin {
namespace {

TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("30");
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("time");
  s.result = [](quint64 r) { return static_cast<int>(r % 100); };
  s.limits = {
      {QStringLiteral("andar_limit"), 10}, {QStringLiteral("bahar_limit"), 10}, {QStringLiteral("double_limit"), 100}};
  s.history = [](QJsonObject& o, const QList<Draw>& past) {
    QJsonArray units, tens;
    for (const Draw& d : past) {
      units.append(d.result % 10);
      tens.append(d.result / 10);
    }
    o.insert(QStringLiteral("double_history_andar"), units);
    o.insert(QStringLiteral("double_history_bahar"), tens);
    o.insert(QStringLiteral("double_history"), resultsOf(past));
    o.insert(QStringLiteral("history_time"), timesOf(past));
    o.insert(QStringLiteral("history_bonus"), multipliersOf(past));
  };
  return s;
}

const GameRegistration registration([](World& world) { return std::make_unique<TimedGame>(world, rules()); });

}  // namespace
}  // namespace standin
