// Fun Target, game "118": ten numbers on one wheel with a bonus multiplier, 180 s periods.
#include "tools/standin/timed_game.h"

namespace standin {
namespace {

constexpr int kNumbers = 10;

// Sets up a plain TimedGame; the game needs no class of its own because rules and callbacks cover
// all its differences.
TimedGameRules funTargetRules() {
  TimedGameRules s;
  s.id = QStringLiteral("118");
  s.cycle = 180;
  s.elapsedKey = QStringLiteral("fortune_time");
  s.result = [](quint64 r) { return static_cast<int>(r % kNumbers); };
  s.limits = {{QStringLiteral("max_limit"), kNumbers}};
  s.history = [](QJsonObject& o, const QList<Draw>& past) {
    // Needs at least one past draw, because QList::first must not be called on an empty list.
    o.insert(QStringLiteral("last_bonus"), past.first().multiplier);
    o.insert(QStringLiteral("fortune_history"), resultsOf(past));
    o.insert(QStringLiteral("fortune_history_time"), timesOf(past));
    o.insert(QStringLiteral("fortune_history_bonus"), multipliersOf(past));
  };
  s.positions = kNumbers;
  // The results go under "history" here but under "fortune_history" in the other callback, and
  // last_bonus is left out, so the two can't be merged.
  s.winHistory = [](QJsonObject& o, const QList<Draw>& past) {
    o.insert(QStringLiteral("history"), resultsOf(past));
    o.insert(QStringLiteral("fortune_history_time"), timesOf(past));
    o.insert(QStringLiteral("fortune_history_bonus"), multipliersOf(past));
  };
  return s;
}

const GameRegistration registration([](World& world) { return std::make_unique<TimedGame>(world, funTargetRules()); });

}  // namespace
}  // namespace standin
