// Horse Race, game "69": twelve horses, 120 s periods; each result carries the race's legs.
#include "tools/standin/timed_game.h"

#include <random>

namespace standin {
namespace {

constexpr int kHorses = 12;
constexpr int kLegs = 5;
constexpr double kStart = 100;
constexpr double kFinish = 675;

// Five targets for each horse from the gate: the field bunches and spreads, leaders change, and
// only the drawn winner reaches the finish; the same draw runs the same race.
QJsonArray raceLegs(const Draw& d) {
  std::mt19937 random(static_cast<std::uint32_t>(d.period * 131 + d.result * 17 + 7));
  std::uniform_real_distribution<double> spread(-45, 45);
  std::uniform_real_distribution<double> behind(20, 110);
  QJsonArray pos;
  for (int h = 0; h < kHorses; ++h) {
    const double last = h == d.result ? kFinish : kFinish - behind(random);
    QJsonArray legs;
    for (int l = 1; l <= kLegs; ++l) {
      const double even = kStart + (last - kStart) * l / kLegs;
      legs.append(l == kLegs ? last : std::round(even + spread(random)));
    }
    pos.append(legs);
  }
  return pos;
}

TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("69");
  s.cycle = 120;
  s.elapsedKey = QStringLiteral("time");
  s.result = [](quint64 r) { return static_cast<int>(r % 12); };
  s.limits = {{QStringLiteral("max_limit"), 12}};
  s.history = [](QJsonObject& o, const QList<Draw>& past) {
    o.insert(QStringLiteral("history"), resultsOf(past));
    o.insert(QStringLiteral("history_bonus"), multipliersOf(past));
    o.insert(QStringLiteral("history_time"), timesOf(past));
  };
  s.positions = kHorses;
  s.wonKey = QStringLiteral("won");
  s.multiplierKey = QStringLiteral("bonus");
  s.claimBalanceKey = QStringLiteral("credit");
  s.winExtra = [](QJsonObject& o, const Draw& d) {
    o.insert(QStringLiteral("pos"), raceLegs(d));
    QJsonArray times;
    for (int h = 0; h < kHorses; ++h) times.append(QJsonArray{4, 4, 4, 4, 3});
    o.insert(QStringLiteral("times"), times);
  };
  return s;
}

const GameRegistration registration([](World& world) { return std::make_unique<TimedGame>(world, rules()); });

}  // namespace
}  // namespace standin
