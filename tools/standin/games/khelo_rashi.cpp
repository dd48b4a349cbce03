// Khelo Rashi, game "102": twelve zodiac signs, 120 s periods; a ticket of the period still open
// can be cancelled.
#include "tools/standin/timed_game.h"

namespace standin {
namespace {

constexpr int kSigns = 12;

// The sign count sets the result range, the limit list and the positions together, so a result
// from 0 to 11 has a matching place in each.
TimedGameRules rules() {
  TimedGameRules s;
  s.id = QStringLiteral("102");
  s.cycle = 120;
  s.elapsedKey = QStringLiteral("time");
  s.result = [](quint64 r) { return static_cast<int>(r % kSigns); };
  s.limits = {{QStringLiteral("max_limit"), kSigns}};
  s.history = [](QJsonObject& o, const QList<Draw>& past) {
    o.insert(QStringLiteral("history"), resultsOf(past));
    o.insert(QStringLiteral("history_time"), timesOf(past));
    o.insert(QStringLiteral("history_bonus"), multipliersOf(past));
  };
  s.positions = kSigns;
  s.wonKey = QStringLiteral("won");
  s.multiplierKey = QStringLiteral("bonus");
  s.winSendsDrawNumber = true;
  s.claimBalanceKey = QStringLiteral("credit");
  return s;
}

class KheloRashiGame final : public TimedGame {
 public:
  explicit KheloRashiGame(World& world) : TimedGame(world, rules()) {}

  std::optional<QJsonObject> call(const QString& name, Account& account, const Fields& fields) override {
    // The extra call is tried first and all other names go on to the base class, which keeps its
    // usual handling of them.
    if (name == QLatin1String("cancelbet")) return cancelReply(account, fields);
    return TimedGame::call(name, account, fields);
  }

 private:
  QJsonObject cancelReply(Account& account, const Fields& fields) {
    Ticket* t = world_.tickets.find(fields.value(QStringLiteral("unique_id")).trimmed());
    // An unknown ticket, one from another game and one of another account get the same answer.
    if (!t || t->gameId != rules_.id || t->uid != account.uid) return refusal(QStringLiteral("Invalid ticket id"));
    // Tested before the period, so a repeated cancel is told so even after betting has closed. It
    // also keeps the stake from being paid back twice.
    if (t->cancelled) return refusal(QStringLiteral("Ticket already cancelled"));
    // Both conditions count: a ticket of the current period can no longer be cancelled once
    // betting has closed.
    if (t->period != currentPeriod() || !bettingOpen()) return refusal(QStringLiteral("Ticket can not be cancelled"));
    // The refund is the full total. A ticket of 30 on a balance of 70 brings it back to 100.
    account.balance += t->total;
    t->cancelled = true;
    // The ticket is closed as settled with no win, so it stays on record but has nothing left to
    // pay.
    t->settled = true;
    t->win = 0;
    // The loop goes by reference, so it clears the ticket's own stakes. The total is kept, and the
    // reply reports it as total_bet.
    for (double& s : t->stakes) s = 0;
    return {
        {QStringLiteral("status"), true},
        {QStringLiteral("credit"), account.balance},
        {QStringLiteral("unique_id"), t->id},
        {QStringLiteral("draw_time"), DrawClock::dateTimeText((t->period + 1) * rules_.cycle)},
        {QStringLiteral("cancel_time"), DrawClock::dateTimeText(world_.clock.now())},
        {QStringLiteral("ticket_time"), DrawClock::dateTimeText(t->placedAt)},
        {QStringLiteral("total_bet"), QString::number(t->total, 'g', 15)},
    };
  }
};

const GameRegistration registration([](World& world) { return std::make_unique<KheloRashiGame>(world); });

}  // namespace
}  // namespace standin
